/*
 * Converts stored moments to the device's time zone in order to print them or compare calendar
 * days. Describe and IsToday both go through Local, so they agree on where a day begins.
 */
#include "services/local_time.h"

#include <array>
#include <clocale>
#include <ctime>

#include "engine/base/text.h"
#include "foundation/helpers/binary_date.h"

namespace wm::LocalTime {
namespace {

// The first second of the year 10000 in UTC, hence the strict comparison in Parse.
constexpr std::int64_t kEndOfYear9999 = 253'402'300'800;

std::tm Local(std::int64_t binaryDate) {
    const std::time_t seconds = BinaryDate::ToUnixSeconds(binaryDate);
    std::tm local{};
    localtime_r(&seconds, &local);
    return local;
}

}  // namespace

std::optional<std::int64_t> Parse(std::string_view text) {
    const auto date = ParseNumber<std::int64_t>(Trim(text));
    return date && BinaryDate::ToUnixSeconds(*date) < kEndOfYear9999 ? date : std::nullopt;
}

std::string Describe(std::int64_t binaryDate) {
    // The process itself stays in the C locale, which numbers rely on.
    static const locale_t kLocale = [] {
        const locale_t device = newlocale(LC_TIME_MASK, "", nullptr);
        return device ? device : newlocale(LC_TIME_MASK, "C", nullptr);
    }();
    const std::tm local = Local(binaryDate);
    std::array<char, 128> text{};
    // strftime_l returns the length written, or 0 when the text does not fit, which gives an empty
    // string.
    return {text.data(), strftime_l(text.data(), text.size(), "%x %X", &local, kLocale)};
}

bool IsToday(std::int64_t binaryDate) {
    const std::tm then = Local(binaryDate);
    const std::tm now = Local(BinaryDate::Now());
    // The day of the year alone would also match the same day in another year.
    return then.tm_year == now.tm_year && then.tm_yday == now.tm_yday;
}

}  // namespace wm::LocalTime
