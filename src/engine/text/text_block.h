#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/graphics/draw_list.h"
#include "engine/text/text_style.h"

namespace wm {

class TextLayout;

/// A rich text (see rich_text.h for the tags) set in a box, to be measured and drawn. A label keeps one and may call
/// `Set` every frame: it is laid out only when something changed and an answer is needed, and rasterised only when
/// the renderer draws it. It follows `Fonts::SetLanguage` by itself. Positions are in the box's coordinates.
class TextBlock {
public:
    void Set(std::string_view text, const TextStyle& style, const Rect& box);

    /// The width without wrapping, and the height when wrapped to the box; both at the style's full size.
    Vec2 PreferredSize() const;
    /// The font size after shrinking to fit.
    float FittedSize() const;
    /// Whether the lines, after shrinking, still need more room than the box has.
    bool Overflows() const;
    /// The room that the lines take.
    Rect Bounds() const;
    int LineCount() const;

    /// The caret before the character of that index: no width, and as high as its line.
    Rect Caret(int index) const;
    /// The index of the caret nearest to a point.
    int CaretAt(Vec2 point) const;

    /// `color` is that of the letters outside colour tags; its alpha fades everything. `paint` applies to the whole,
    /// outline and pictures included. Call it once a frame: a text is drawn from a scaled or tinted copy while its
    /// scale or colour keeps changing, and pixel for pixel once they rest.
    void Draw(DrawList& list, const Affine& toDevice, Color color, const Paint& paint = {}) const;

private:
    const TextLayout& Layout() const;
    Vec2 Anchor() const;

    std::string mText;
    TextStyle mStyle;
    Rect mBox;
    Vec2 mLaidOutIn;  ///< The size of the box when the layout was last dropped.

    mutable std::shared_ptr<const TextLayout> mLayout;
    mutable int mFontsRevision = 0;
    mutable float mLastScale = 0;
    mutable Color mLastColor;
    mutable int mRestingDraws = 0;
};

}  // namespace wm
