/*
 * Keeps an operation's named extras in a short vector that is searched from front to back, so they
 * stay in the order added. A repeated key throws before anything is stored.
 */
#include "rules/extra_params.h"

#include "engine/base/format.h"
#include "engine/base/log.h"

namespace wm {
namespace {

/// Nearly every operation that has extras has at most this many.
constexpr std::size_t kUsualCount = 3;

}  // namespace

ExtraParams& ExtraParams::AddExtraParam(ParamKey key, ExtraParam value) {
    if (ExtraParamHasKey(key.name)) {
        if (mLogsRepeatedKey) Log::Error("already ");
        throw Error(Concat("The operation already has the parameter ", key.name));
    }
    // Only the first addition allocates here; a fourth entry makes the vector grow as usual.
    mExtraParams.reserve(kUsualCount);
    mExtraParams.emplace_back(key.name, std::move(value));
    return *this;
}

const ExtraParam* ExtraParams::GetExtraParam(std::string_view key) const {
    for (const auto& [name, value] : mExtraParams) {
        if (name == key) return &value;
    }
    return nullptr;
}

void ExtraParams::ThrowInvalidCast(std::string_view key) {
    throw Error(Concat("Invalid cast: the parameter ", key, " is of another type"));
}

}  // namespace wm
