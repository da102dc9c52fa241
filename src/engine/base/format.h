#pragma once

#include <concepts>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace wm {

/// A value as text, the same in every locale. Floats take the fewest digits that read back to the same value.
inline std::string ToText(std::string_view text) {
    return std::string(text);
}
std::string ToText(float value);
std::string ToText(double value);

template <std::integral T>
std::string ToText(T value) {
    if constexpr (std::same_as<T, bool>) {
        return value ? "True" : "False";
    } else if constexpr (std::same_as<T, char>) {
        return std::string(1, value);
    } else {
        return std::to_string(value);
    }
}

/// The values' texts, one after another.
template <class... Values>
std::string Concat(const Values&... values) {
    std::string text;
    ((text += ToText(values)), ...);
    return text;
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> texts);

/// Replaces "{0}", "{1}"... by the values. Everything else in the pattern, braces included, stays as it is.
template <class... Values>
std::string Format(std::string_view pattern, const Values&... values) {
    return FormatTexts(pattern, {ToText(values)...});
}

}  // namespace wm
