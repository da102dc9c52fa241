#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"

namespace wm {

/// A stretch of text that looks the same throughout, or one inline picture.
struct TextSpan {
    std::string text;  ///< Well-formed UTF-8; for a picture, its name.
    bool isSprite = false;
    bool bold = false;
    float scale = 1;  ///< Of the font size.
    std::optional<Color> color;

    bool operator==(const TextSpan&) const = default;
};

/// Splits a text at its tags, which may nest and need not be closed:
///
///     <color=red> <color=#1AFFFD> </color>      <b> </b>      <br>
///     <size=20> <size=80%> <size=+4> </size>    <sprite name="coin"> <sprite=7>
///
/// Anything else between angle brackets is text. `fontSize` is what absolute sizes are relative to.
std::vector<TextSpan> ParseRichText(std::string_view text, float fontSize);

}  // namespace wm
