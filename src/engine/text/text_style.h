#pragma once

#include <string>

#include "engine/base/enum_names.h"
#include "engine/base/math.h"

namespace wm {

enum class ETextAlign { Left, Center, Right };
BOOST_DESCRIBE_ENUM(ETextAlign, Left, Center, Right)

enum class ETextVerticalAlign { Top, Middle, Bottom };
BOOST_DESCRIBE_ENUM(ETextVerticalAlign, Top, Middle, Bottom)

/// How a text is set. Lengths are in the units of its box, and shrink with the text.
struct TextStyle {
    float size = 24;    ///< A line is 1.2 times as high, in every script.
    float minSize = 0;  ///< Above 0: a text too large for its box shrinks, but no further than this.
    bool bold = false;
    bool wrap = true;
    bool literal = false;  ///< Tags are shown as they are written: for what players type.
    ETextAlign align = ETextAlign::Center;
    ETextVerticalAlign verticalAlign = ETextVerticalAlign::Middle;
    float letterSpacing = 0;
    float lineSpacing = 1;  ///< A factor on the distance between lines.
    float outline = 0;      ///< How far it reaches beyond the letters.
    Color outlineColor{0, 0, 0, 1};
    Vec2 shadow;  ///< The drop shadow's offset, y up; zero for none.
    Color shadowColor{0, 0, 0, 0.5f};
    std::string spriteSet = "Icons";  ///< The folder of the pictures that sprite tags name.

    bool operator==(const TextStyle&) const = default;
};

}  // namespace wm
