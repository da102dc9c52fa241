/*
 * Raises the error for a parameter of the wrong kind, naming the kind that was found.
 */
#include "abilities/formula/formula_value.h"

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm {

int FormulaValue::RequireInt(std::string_view message) const {
    if (const auto value = Int()) return *value;
    ThrowWrongKind(message);
}

void FormulaValue::ThrowWrongKind(std::string_view message) const {
    // The variant's index picks the name, so the order must match that of Raw.
    constexpr std::string_view kKindNames[] = {"nothing", "int", "uint", "float", "bool", "text", "statement"};
    throw Error(Concat(message, kKindNames[mValue.index()]));
}

}  // namespace wm
