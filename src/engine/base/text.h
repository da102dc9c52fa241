#pragma once

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

/// Small operations on UTF-8 text. None of them depends on the locale.
namespace wm {

/// The pieces between separators, empty ones included.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
std::string Join(const std::vector<std::string>& pieces, std::string_view separator);
/// Without ASCII white space at either end.
std::string_view Trim(std::string_view text);
/// With ASCII capitals in lower case.
std::string ToLower(std::string_view text);
std::string ReplaceAll(std::string_view text, std::string_view from, std::string_view to);

/// The number that the whole text spells, in decimal with an optional sign; none when it does not fit in T.
template <class T>
std::optional<T> ParseNumber(std::string_view text) {
    if (text.starts_with('+') && !text.substr(1).starts_with('-')) text.remove_prefix(1);
    T value{};
    const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || stop != text.data() + text.size()) return std::nullopt;
    return value;
}

namespace Utf8 {

/// The number of characters.
int Length(std::string_view text);
/// The first `count` characters, or all of a shorter text.
std::string_view Prefix(std::string_view text, int count);
/// Malformed bytes become U+FFFD.
std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);
std::u16string ToUtf16(std::string_view text);
/// An unpaired surrogate becomes U+FFFD.
std::string FromUtf16(std::u16string_view units);

}  // namespace Utf8
}  // namespace wm
