/*
 * Keeps a command's parameters by key and parses their text on demand. A repeated key throws,
 * while a missing or unreadable one just gives an empty result, which lets callers keep their
 * defaults.
 */
#include "abilities/formula/formula_parameters.h"

#include <cmath>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace wm {

void FormulaParameters::Add(const std::string& key, FormulaValue value) {
    if (!mValues.emplace(key, std::move(value)).second) throw Error("A statement repeats its parameter " + key);
}

const FormulaValue& FormulaParameters::operator[](std::string_view key) const {
    // One shared empty value, so that a reference can be returned for an absent key.
    static const FormulaValue absent;
    const auto found = mValues.find(key);
    return found == mValues.end() ? absent : found->second;
}

template <class T>
std::optional<T> FormulaParameters::Plain(std::string_view key) const {
    const std::string* text = (*this)[key].Text();
    if (!text) return std::nullopt;
    if constexpr (std::is_same_v<T, std::string>) {
        return *text;
    } else if constexpr (std::is_same_v<T, bool>) {
        const std::string_view word = Trim(*text);
        // Only these exact words count, so `True` gives nothing.
        return word == "true" || word == "false" ? std::optional(word == "true") : std::nullopt;
    } else {
        const auto number = ParseNumber<T>(Trim(*text));
        // Infinity and NaN count as unreadable.
        return number && std::isfinite(*number) ? number : std::nullopt;
    }
}

// The template's body is in this source file, so a type that other files use needs its line here,
// or linking fails.
template std::optional<int> FormulaParameters::Plain(std::string_view) const;
template std::optional<uint32_t> FormulaParameters::Plain(std::string_view) const;
template std::optional<float> FormulaParameters::Plain(std::string_view) const;
template std::optional<bool> FormulaParameters::Plain(std::string_view) const;
template std::optional<std::string> FormulaParameters::Plain(std::string_view) const;

}  // namespace wm
