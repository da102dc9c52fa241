#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "foundation/helpers/boxed.h"
#include "foundation/helpers/sys_random.h"

/// General helpers: chance, texts and conversions. Those for objects are in h_objects.h, and those that need the
/// screen in foundation/view/h_view.h.
namespace wm::H {

/// True in `rate` (0 to 1) of the cases, in steps of one per cent.
bool CalculateProbability(float rate);

/// Swaps each place of the first half with any place. Not uniform, but the game is balanced with it.
template <class T>
void ShuffleList(std::vector<T>& list) {
    for (int i = 0; i < Count(list) / 2; ++i) std::swap(list[i], list[SysRandom::Range(0, Count(list))]);
}

/// "12:34" or "1:00:00".
std::string GetTimeString(std::int64_t totalSeconds);
/// "1h1m1s", without the parts that are zero.
std::string GetHMSTimeString(std::int64_t totalSeconds);
/// From 10,000 on with a suffix and `floatCount` decimals: "12.3K".
std::string GetShortNumberString(std::int64_t number, std::uint32_t floatCount);

bool HasChinese(std::string_view str);
/// Without its tags.
std::string GetPlainText(std::string_view richText);
/// Roughly the seconds that a player needs to read it.
float GetGrossTextReadTime(std::string_view text);
std::string ColoredText(std::string_view plainText, std::string_view colorStr);
int LevenshteinDistance(std::string_view s, std::string_view t);
/// The first of the closest texts, when at most `minMatchRate` of the input's length differs; else the empty text.
std::string GetMostMatchString(std::string_view input, const std::vector<std::string>& stringList, float minMatchRate);

/// Lenient conversions: text that does not parse gives 0, and so does, with a warning, a kind that does not convert.
std::int32_t ToInt(const Boxed& value);
std::uint32_t ToUInt(const Boxed& value);
std::int64_t ToLong(const Boxed& value);
float ToFloat(const Boxed& value);
double ToDouble(const Boxed& value);
bool ToBool(const Boxed& value);

}  // namespace wm::H
