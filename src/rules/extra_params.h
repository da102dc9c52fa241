#pragma once

#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "rules/fwd.h"
#include "rules/value.h"

namespace wm {

/// The card whose ability changed another card's attack, health or buff.
struct ChangeAttributeReason {
    int FromTeamID = 0;
    int FromIndex = 0;
};

/// The name of an extra parameter. Only a literal makes one, so it is never copied or hashed.
struct ParamKey {
    consteval ParamKey(const char* literal) : name(literal) {}

    std::string_view name;
};

/// A card in an operation is a clone taken when it was written; an item is the shop's own.
using ExtraParam = std::variant<Value, CardPtr, ItemPtr, ChangeAttributeReason>;

/// The named extras of a battle or shop operation, in the order in which they were added.
class ExtraParams {
public:
    using Entry = std::pair<std::string_view, ExtraParam>;

    /// An Error when the key is already there.
    ExtraParams& AddExtraParam(ParamKey key, ExtraParam value);

    bool ExtraParamHasKey(std::string_view key) const { return GetExtraParam(key) != nullptr; }

    /// Null when the key is absent.
    const ExtraParam* GetExtraParam(std::string_view key) const;

    /// For a Value or a ChangeAttributeReason a plain pointer, for a GameCard or a GameItem a shared one. Null when
    /// the key is absent; an Error when it holds something else.
    template <class T>
    auto GetExtraParam(std::string_view key) const {
        const ExtraParam* param = GetExtraParam(key);
        const Stored<T>* stored = std::get_if<Stored<T>>(param);
        if (param && !stored) ThrowInvalidCast(key);
        if constexpr (kShared<T>) {
            return stored ? *stored : nullptr;
        } else {
            return stored;
        }
    }

    /// Whether the key is there and holds a T. "card" and "item" hold a Value when their slot has become empty.
    template <class T>
    bool ExtraParamIs(std::string_view key) const {
        return std::get_if<Stored<T>>(GetExtraParam(key)) != nullptr;
    }

    const std::vector<Entry>& AllExtraParams() const { return mExtraParams; }

protected:
    bool mLogsRepeatedKey = false;

private:
    template <class T>
    static constexpr bool kShared = std::is_same_v<T, GameCard> || std::is_same_v<T, GameItem>;
    template <class T>
    using Stored = std::conditional_t<kShared<T>, std::shared_ptr<T>, T>;

    [[noreturn]] static void ThrowInvalidCast(std::string_view key);

    std::vector<Entry> mExtraParams;
};

}  // namespace wm
