/*
 * Turns a Boxed value into a whole number of a fixed width or into text. The integer conversions
 * share Convert, which first brings any kind to a double through WholeNumberOf and then checks the
 * range. KindName and TextOf also supply the wording of its error.
 */
#include "foundation/helpers/boxed.h"

#include <array>
#include <cmath>
#include <limits>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm {
namespace {

/// Every 32-bit integer is exact as a double, and a wider one that is not is out of range anyway.
std::optional<double> WholeNumberOf(const Boxed& value) {
    return std::visit(
        []<class T>(const T& held) -> std::optional<double> {
            if constexpr (std::is_same_v<T, std::string>) {
                return ParseNumber<std::int64_t>(Trim(held));
            } else if constexpr (std::is_arithmetic_v<T>) {
                // In the default rounding mode 2.5 becomes 2 and 3.5 becomes 4.
                return std::nearbyint(static_cast<double>(held));
            } else {
                return 0;
            }
        },
        value);
}

template <class T>
T Convert(const Boxed& value) {
    const auto number = WholeNumberOf(value);
    // An empty optional and a NaN both fail the first comparison, so they end in the same error as
    // a number out of range. The check has to come before the cast, which is undefined for a
    // double that does not fit.
    if (number >= std::numeric_limits<T>::min() && number <= std::numeric_limits<T>::max()) {
        return static_cast<T>(*number);
    }
    throw Error(Concat("The ", KindName(value), " \"", Utf8::Prefix(TextOf(value), 40), "\" is no ", KindName(T{})));
}

}  // namespace

std::string KindName(const Boxed& value) {
    // The names are looked up by the variant's index, so they must follow the order of the
    // alternatives in Boxed. The assertion below compares only the number of entries, not their
    // order.
    constexpr std::array kNames = {"nothing", "bool",  "uint8", "int16",  "uint16", "int32",
                                   "uint32",  "int64", "float", "double", "text"};
    static_assert(kNames.size() == std::variant_size_v<Boxed>);
    return kNames[value.index()];
}

std::string TextOf(const Boxed& value) {
    return std::visit(
        []<class T>(const T& held) {
            if constexpr (std::is_same_v<T, std::monostate>) {
                return std::string();
            } else {
                return ToText(held);
            }
        },
        value);
}

std::int32_t ConvertToInt(const Boxed& value) {
    return Convert<std::int32_t>(value);
}

std::uint32_t ConvertToUInt(const Boxed& value) {
    // A value of -0.4 rounds to zero and is accepted, while -1 is refused.
    return Convert<std::uint32_t>(value);
}

}  // namespace wm
