/*
 * Small helpers for chance, for showing times and numbers, and for measuring and comparing text.
 * They keep no state of their own. Reading time builds on the tag stripping and the search for
 * Chinese characters, and the best-match search on the edit distance.
 */
#include "foundation/helpers/h.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <numeric>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm::H {
namespace {

std::string TwoDigits(std::int64_t number) {
    return Concat(number < 10 ? "0" : "", number);
}

/// Halves round up.
std::string Fixed(std::int64_t number, double unit, std::uint32_t decimals) {
    // The cap keeps the result within the buffer: at most four digits stand before the point for
    // the numbers that GetShortNumberString passes.
    const int digits = static_cast<int>(std::min(decimals, 99U));
    const double scale = std::pow(10.0, digits);
    // 12,350 in thousands with one decimal gives 123.5, which rounds to 124 and becomes 12.4.
    const double rounded = std::round(static_cast<double>(number) * scale / unit) / scale;
    char text[128];
    return {text, std::to_chars(text, std::end(text), rounded, std::chars_format::fixed, digits).ptr};
}

}  // namespace

bool CalculateProbability(float rate) {
    // The rate is a fraction of one: 0.25 becomes 25 and succeeds when the draw is 25 or lower.
    return rate * 100 >= static_cast<float>(SysRandom::Range(1, 101));
}

std::string GetTimeString(std::int64_t totalSeconds) {
    const std::string seconds = TwoDigits(totalSeconds % 60);
    // 75 seconds give "1:15" and 3,725 give "1:02:05"; the leading part is not padded.
    if (totalSeconds < 3600) return Concat(totalSeconds / 60, ":", seconds);
    return Concat(totalSeconds / 3600, ":", TwoDigits(totalSeconds % 3600 / 60), ":", seconds);
}

std::string GetHMSTimeString(std::int64_t totalSeconds) {
    std::string text;
    if (totalSeconds >= 3600) text += Concat(totalSeconds / 3600, "h");
    if (totalSeconds % 3600 >= 60) text += Concat(totalSeconds % 3600 / 60, "m");
    // Parts that are zero are left out, so 3,605 gives "1h5s", but zero itself still gives "0s".
    if (totalSeconds % 60 > 0 || text.empty()) text += Concat(totalSeconds % 60, "s");
    return text;
}

std::string GetShortNumberString(std::int64_t number, std::uint32_t floatCount) {
    // Negative numbers also leave here, so they are written in full however large they are.
    if (number < 10'000) return ToText(number);
    std::string_view suffixes = "KMGTZ";
    std::int64_t unit = 1000;
    // Each step moves on to the next suffix: 1,500,000 is 1500 thousands, so it goes on to "M"
    // with a unit of a million. The last suffix is kept for whatever is larger.
    for (; suffixes.size() > 1 && number / unit >= 1000; unit *= 1000) suffixes.remove_prefix(1);
    return Fixed(number, static_cast<double>(unit), floatCount) + suffixes.front();
}

bool HasChinese(std::string_view str) {
    const std::u32string characters = Utf8::Decode(str);
    return std::any_of(characters.begin(), characters.end(), [](char32_t c) { return c >= 0x4E00 && c <= 0x9FA5; });
}

std::string GetPlainText(std::string_view richText) {
    std::string plain;
    bool inTag = false;
    for (const char c : richText) {
        // The test uses the state before this character, so the closing ">" is dropped too:
        // "a<b>c</b>" gives "ac". A "<" that is never closed swallows the rest.
        if (!inTag && c != '<') plain += c;
        inTag = inTag ? c != '>' : c == '<';
    }
    return plain;
}

float GetGrossTextReadTime(std::string_view text) {
    const std::string plain = GetPlainText(text);
    // One Chinese character is enough to have the whole text timed by UTF-16 units instead of by
    // pieces between spaces.
    if (HasChinese(plain)) return 0.17f * static_cast<float>(Utf8::ToUtf16(plain).size());
    return 0.23f * static_cast<float>(Split(plain, " ").size());
}

std::string ColoredText(std::string_view plainText, std::string_view colorStr) {
    return Concat("<color=", colorStr, ">", plainText, "</color>");
}

int LevenshteinDistance(std::string_view s, std::string_view t) {
    const std::u16string target = Utf8::ToUtf16(t);
    // From the part of s read so far to each prefix of the target.
    std::vector<int> distances(target.size() + 1);
    std::iota(distances.begin(), distances.end(), 0);
    for (const char16_t unit : Utf8::ToUtf16(s)) {
        // One row of the distance table is updated in place, and diagonal keeps the old value from
        // the column to the left. For "ab" against "b" the row goes from 0,1 to 1,1 and then to
        // 2,1, so the distance is 1.
        int diagonal = distances[0]++;
        for (std::size_t i = 1; i < distances.size(); ++i) {
            const int substituted = diagonal + (unit == target[i - 1] ? 0 : 1);
            diagonal = std::exchange(distances[i], std::min({substituted, distances[i] + 1, distances[i - 1] + 1}));
        }
    }
    return distances.back();
}

std::string GetMostMatchString(std::string_view input, const std::vector<std::string>& stringList, float minMatchRate) {
    const int length = Count(Utf8::ToUtf16(input));
    // A candidate must beat the cost of deleting the whole input, and among equals the earliest
    // stays. An empty input therefore matches nothing.
    int bestDistance = length;
    std::string best;
    for (const std::string& candidate : stringList) {
        if (const int distance = LevenshteinDistance(input, candidate); distance < bestDistance) {
            bestDistance = distance;
            best = candidate;
        }
    }
    // The rate is the share of the input that may differ: with 10 units and 0.5, up to 5 edits are
    // accepted, so a higher rate is more lenient.
    return static_cast<float>(bestDistance) <= static_cast<float>(length) * minMatchRate ? best : "";
}

}  // namespace wm::H
