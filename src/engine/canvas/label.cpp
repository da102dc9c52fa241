/*
 * Hands the label's settings to a text block that lays out, measures and draws. Measuring and
 * drawing both go through Block, which passes the current fields on each time, so they can be
 * assigned freely without announcing a change.
 */
#include "engine/canvas/label.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(Label, Drawable, m_Text, m_FontSize, m_Bold, m_Align, m_VerticalAlign, m_Box, m_Wrap, m_Shrink,
             m_MinFontSize, m_Literal, m_LetterSpacing, m_LineSpacing, m_Outline, m_OutlineColor, m_Shadow,
             m_ShadowColor, m_SpriteSet, m_Pickable);

std::optional<Rect> Label::Box() const {
    // The object's rectangle wins over `m_Box`, which is centred on the origin.
    if (const LayoutRect* layout = GetObject().Layout()) return layout->LocalRect();
    return m_Box ? std::optional(Rect::Around({}, *m_Box)) : std::nullopt;
}

const TextBlock& Label::Block() const {
    const std::optional<Rect> box = Box();
    // Callers get a reference to the one block kept here, so a later call with changed fields also
    // alters what they hold.
    mBlock.Set(m_Text,
               {.size = m_FontSize,
                .minSize = box && m_Shrink ? m_MinFontSize.value_or(m_FontSize / 2) : 0,
                .bold = m_Bold,
                .wrap = box && m_Wrap,
                .literal = m_Literal,
                .align = m_Align,
                .verticalAlign = m_VerticalAlign,
                .letterSpacing = m_LetterSpacing,
                .lineSpacing = m_LineSpacing,
                .outline = m_Outline,
                .outlineColor = m_OutlineColor,
                .shadow = m_Shadow,
                .shadowColor = m_ShadowColor,
                .spriteSet = m_SpriteSet},
               box.value_or(Rect{}));
    return mBlock;
}

bool Label::Overflows() const {
    return Box() && Block().Overflows();
}

void Label::Draw(DrawList& list, const DrawScope& scope) const {
    // In the world a length of 24 becomes 0.24 units.
    const float unit = IsCanvasElement(scope) ? 1 : 1 / kPixelsPerUnit;
    Block().Draw(list, ToScreen(scope) * Affine::From({}, 0, Vec2(unit)), m_Color, PaintIn(scope, {}));
}

}  // namespace wm
