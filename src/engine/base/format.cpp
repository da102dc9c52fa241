/*
 * Number to text goes through std::to_chars, which ignores the locale, while FormatTexts makes one
 * pass over a pattern and fills in texts already made.
 */
#include "engine/base/format.h"

#include <array>
#include <charconv>

namespace wm {
namespace {

template <class T>
std::string Shortest(T value) {
    std::array<char, 32> digits{};
    return {digits.data(), std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr};
}

}  // namespace

std::string ToText(float value) {
    return Shortest(value);
}

std::string ToText(double value) {
    return Shortest(value);
}

std::string FormatTexts(std::string_view pattern, std::initializer_list<std::string> texts) {
    std::string result;
    const char* const end = pattern.data() + pattern.size();
    for (const char* at = pattern.data(); at != end; ++at) {
        if (*at == '{') {
            std::size_t index = 0;
            const auto [close, error] = std::from_chars(at + 1, end, index);
            // With two texts, "{1}" gives the second, while "{2}" and "{}" fail here and their
            // brace is copied like any other character.
            if (error == std::errc() && close != end && *close == '}' && index < texts.size()) {
                result += texts.begin()[index];
                // Stops on the closing brace, which the loop's own step then passes. Inserted text
                // is never scanned for places.
                at = close;
                continue;
            }
        }
        result += *at;
    }
    return result;
}

}  // namespace wm
