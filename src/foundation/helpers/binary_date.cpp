/*
 * Converts between Unix time and a 64-bit form that packs a tick count together with a two-bit
 * kind. Both ways into that form go through FromUnixTicks.
 */
#include "foundation/helpers/binary_date.h"

#include <chrono>

namespace wm::BinaryDate {
namespace {

constexpr std::int64_t kTicksPerSecond = 10'000'000;
// 719,162 days of 86,400 seconds each.
constexpr std::int64_t kSecondsBefore1970 = 62'135'596'800;
constexpr std::int64_t kTickBits = (std::int64_t{1} << 62) - 1;
// The smallest 64-bit integer has just its top bit set, which gives the kind binary 10.
constexpr std::int64_t kLocalTime = INT64_MIN;

std::int64_t FromUnixTicks(std::int64_t ticks) {
    return kLocalTime | ((ticks + kSecondsBefore1970 * kTicksPerSecond) & kTickBits);
}

}  // namespace

std::int64_t Now() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, kTicksPerSecond>>;
    return FromUnixTicks(
        std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count());
}

std::int64_t FromUnixSeconds(std::int64_t seconds) {
    return FromUnixTicks(seconds * kTicksPerSecond);
}

std::int64_t ToUnixSeconds(std::int64_t binaryDate) {
    // The kind bits must be masked off first, as they would make the number negative. The division
    // drops any fraction of a second.
    return (binaryDate & kTickBits) / kTicksPerSecond - kSecondsBefore1970;
}

}  // namespace wm::BinaryDate
