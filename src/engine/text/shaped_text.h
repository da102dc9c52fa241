#pragma once

#include <pango/pango.h>

#include <memory>
#include <string_view>
#include <vector>

#include "engine/graphics/sprite.h"
#include "engine/text/rich_text.h"
#include "engine/text/text_style.h"

namespace wm {

/// A rich text turned into glyphs and broken into lines by Pango. Lengths are in ems of the style's font size, so
/// shrinking a text is the same as giving it a wider box.
class ShapedText {
public:
    /// The side of an inline picture, and the room that it takes in its line.
    static constexpr float kSpriteSize = 1.1f;
    static constexpr float kSpriteAdvance = 1.2f;
    /// How far above the baseline the middle of a capital is; lines and pictures are centred on it.
    static constexpr float kMidline = 0.355f;

    struct Span : TextSpan {
        int end = 0;  ///< In bytes of the shaped text.
        Asset<Sprite> sprite;
    };

    struct Line {
        PangoLayoutLine* glyphs;
        float width;
        float baseline;  ///< Below the top of the first line.
        float scale;     ///< Of its largest span.

        float Top() const;
        float Bottom() const;
    };

    /// Unwrapped at first.
    ShapedText(std::string_view text, const TextStyle& style);

    /// Breaks the lines anew. A word wider than `width` sticks out, unless `splitWords`.
    void Wrap(float width, bool splitWords);

    const std::vector<Line>& Lines() const { return mLines; }
    Vec2 Size() const { return mSize; }
    /// The span that a byte of the shaped text belongs to.
    const Span& SpanAt(int byte) const;
    std::string_view Text() const { return pango_layout_get_text(mLayout.get()); }

    static float ToEms(int pangoUnits);

private:
    void SetSpans(const TextStyle& style);
    void MeasureLines();

    std::unique_ptr<PangoLayout, decltype(&g_object_unref)> mLayout;
    std::vector<Span> mSpans;
    float mLineSpacing;
    std::vector<Line> mLines;
    Vec2 mSize;
};

}  // namespace wm
