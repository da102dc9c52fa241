/*
 * Turns a Boxed value into one plain number or boolean, without keeping any state. Each public
 * function passes Convert its target type, the further kinds it accepts and its own name for the
 * warning. Convert then branches on the kind held: text is trimmed and goes through Parse,
 * accepted numbers go straight to Narrow, and the rest gives zero.
 */
#include <cmath>
#include <limits>

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "foundation/helpers/h.h"

namespace wm::H {
namespace {

/// Integers keep their low bits. A floating value is first made a float, unless a double is wanted, and is rounded
/// down to become an integer; one that does not fit gives 0.
template <class To, class From>
To Narrow(From value) {
    if constexpr (std::is_floating_point_v<From>) {
        using Via = std::conditional_t<std::is_same_v<To, double>, double, float>;
        // Written as a negated comparison so that NaN, which compares false with everything, gives
        // 0 too. An infinity does as well, and so does a double of 1e300 unless a double is
        // wanted.
        if (!(std::abs(value) <= std::numeric_limits<Via>::max())) return 0;
        if constexpr (std::is_integral_v<To>) {
            // The step through float costs precision: 16777217.0 becomes 16777216. Rounding is
            // downwards, so -2.5 gives -3.
            const double whole = std::floor(static_cast<float>(value));
            const bool fits = whole >= std::numeric_limits<To>::min() && whole <= std::numeric_limits<To>::max();
            return fits ? static_cast<To>(whole) : 0;
        }
    }
    // For a boolean this is a test against zero, not a cut: 256 gives true.
    return static_cast<To>(value);
}

template <class To>
To Parse(std::string_view text) {
    // Only the word counts, in any case: the text "1" gives false, although the number 1 gives
    // true.
    if constexpr (std::is_same_v<To, bool>) {
        return ToLower(text) == "true";
    } else {
        return Narrow<To>(ParseNumber<To>(text).value_or(0));
    }
}

/// Every conversion takes nothing, text, bytes, shorts and longs; `Also` are its further kinds.
template <class To, class... Also>
To Convert(std::string_view operation, const Boxed& value) {
    return std::visit(
        [&]<class From>(const From& held) -> To {
            if constexpr (std::is_same_v<From, std::string>) {
                return Parse<To>(Trim(held));
            } else if constexpr (std::is_same_v<From, std::uint8_t> || std::is_same_v<From, std::int16_t> ||
                                 std::is_same_v<From, std::int64_t> || (std::is_same_v<From, Also> || ...)) {
                return Narrow<To>(held);
            } else {
                // Holding nothing is an ordinary case and gives zero silently.
                if (!std::is_same_v<From, std::monostate>) {
                    Log::Warning(Concat(operation, ":无法转换类型:", KindName(value)));
                }
                return To{};
            }
        },
        value);
}

}  // namespace

std::int32_t ToInt(const Boxed& value) {
    return Convert<std::int32_t, std::int32_t, float, double>("H.ToInt", value);
}

// Signed 32-bit and floating values are not accepted here and give 0 with a warning; a long of -1
// wraps to 4294967295.
std::uint32_t ToUInt(const Boxed& value) {
    return Convert<std::uint32_t, std::uint32_t>("H.ToUInt", value);
}

std::int64_t ToLong(const Boxed& value) {
    return Convert<std::int64_t, std::int32_t>("H.ToLong", value);
}

float ToFloat(const Boxed& value) {
    return Convert<float, std::int32_t, float, double>("H.ToFloat", value);
}

double ToDouble(const Boxed& value) {
    return Convert<double, std::int32_t, float, double>("H.ToDouble", value);
}

bool ToBool(const Boxed& value) {
    return Convert<bool, std::int32_t, bool>("H.ToBool", value);
}

}  // namespace wm::H
