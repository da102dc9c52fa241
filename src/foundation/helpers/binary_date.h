#pragma once

#include <cstdint>

/// The form in which preferences and the cloud keep a moment: 100-nanosecond ticks since the year 1 (UTC) in the low
/// 62 bits, and binary 10, for "shown as local time", in the top two.
namespace wm::BinaryDate {

std::int64_t Now();
std::int64_t FromUnixSeconds(std::int64_t seconds);
std::int64_t ToUnixSeconds(std::int64_t binaryDate);

}  // namespace wm::BinaryDate
