#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

/// Moments in the form of BinaryDate, as the player's own clock and calendar show them.
namespace wm::LocalTime {

/// None unless the text is the decimal form of a moment up to the year 9999.
std::optional<std::int64_t> Parse(std::string_view text);
/// Date and time in the manner of the device's locale.
std::string Describe(std::int64_t binaryDate);
bool IsToday(std::int64_t binaryDate);

}  // namespace wm::LocalTime
