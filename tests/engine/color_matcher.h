#pragma once

#include <gmock/gmock.h>

#include "engine/base/math.h"

namespace wm::test {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1}, kBlack{0, 0, 0}, kWhite{1, 1, 1};

/// A pixel's colour, give or take what rounding and compression do to it.
inline testing::Matcher<Color> LooksLike(Color color) {
    const auto near = [](float value) { return testing::FloatNear(value, 0.04f); };
    return testing::FieldsAre(near(color.r), near(color.g), near(color.b), near(color.a));
}

}  // namespace wm::test
