/*
 * Turns a text such as "1280x720" into a width and a height, or throws an Error that names the
 * text and the limits.
 */
#include "app/screen_size.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm {

ScreenSize ScreenSize::Parse(std::string_view text) {
    constexpr int kSmallest = 160;
    constexpr int kLargest = 8192;
    const std::vector<std::string> sides = Split(text, "x");
    // A side that is no number becomes 0, which is below kSmallest and so fails the same check.
    const ScreenSize size{ParseNumber<int>(sides.front()).value_or(0), ParseNumber<int>(sides.back()).value_or(0)};
    const auto fits = [](int side) { return side >= kSmallest && side <= kLargest; };
    // Without the count, "800" would pass as 800 by 800, being both front and back.
    if (sides.size() != 2 || !fits(size.width) || !fits(size.height)) {
        throw Error(Format("'{0}' is not a size like 1280x720, with sides from {1} to {2}", text, kSmallest, kLargest));
    }
    return size;
}

}  // namespace wm
