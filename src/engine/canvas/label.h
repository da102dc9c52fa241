#pragma once

#include <string>

#include "engine/stage/drawable.h"
#include "engine/text/text_block.h"

namespace wm {

/// A rich text, on a canvas or in the world. Its lengths are design pixels in both, which makes 100 to a unit in the
/// world. Its box is the object's rectangle or else `m_Box`; without either it neither wraps nor shrinks.
class Label : public Drawable {
public:
    /// On one line, and wrapped to the box; both at the full font size.
    float PreferredWidth() const { return Block().PreferredSize().x; }
    float PreferredHeight() const { return Block().PreferredSize().y; }
    /// Whether it needs more room than its box has, even after shrinking.
    bool Overflows() const;
    /// The text as it is set now, for what else there is to measure.
    const TextBlock& Block() const;

    void Draw(DrawList& list, const DrawScope& scope) const override;
    bool IsPickable() const override { return m_Pickable; }

    std::string m_Text;
    float m_FontSize = 24;
    bool m_Bold = false;
    ETextAlign m_Align = ETextAlign::Center;
    ETextVerticalAlign m_VerticalAlign = ETextVerticalAlign::Middle;
    std::optional<Vec2> m_Box;
    bool m_Wrap = true;
    bool m_Shrink = true;
    std::optional<float> m_MinFontSize;  ///< Half the font size unless given.
    bool m_Literal = false;              ///< Tags are shown as written: for what players type.
    float m_LetterSpacing = 0;
    float m_LineSpacing = 1;
    float m_Outline = 0;
    Color m_OutlineColor{0.263f, 0.157f, 0.11f, 1};
    Vec2 m_Shadow;
    Color m_ShadowColor{0, 0, 0, 0.4f};
    std::string m_SpriteSet = "Icons";
    bool m_Pickable = false;

private:
    std::optional<Rect> Box() const;

    mutable TextBlock mBlock;
};

}  // namespace wm
