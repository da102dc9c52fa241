#pragma once

#include "engine/stage/drawable.h"
#include "engine/stage/fill.h"

namespace wm {

/// A picture in the world, 100 design pixels to a unit. It tells its object's components when it enters and leaves
/// the view.
class SpriteRenderer : public Drawable {
public:
    /// In the object's own coordinates; empty without a sprite or a size.
    Rect LocalBounds() const;
    /// The upright rectangle around it in the world.
    Rect Bounds() const { return GetObject().LocalToWorld().Bounds(LocalBounds()); }
    /// As of the end of the last frame.
    bool IsVisible() const { return mVisible; }

    void Draw(DrawList& list, const DrawScope& scope) const override;

    Asset<Sprite> m_Sprite;
    bool m_FlipX = false;
    bool m_FlipY = false;
    std::optional<Vec2> m_Size;  ///< In units, in place of the sprite's own; a nine-slice sprite keeps its borders.
    float m_FillAmount = 1;
    EFillFrom m_FillFrom = EFillFrom::Left;
    Vec2 m_TextureOffset;
    Vec2 m_TextureTiling{1};

protected:
    void OnLateFrame() override;
    void OnDisable() override { SetVisible(false); }

private:
    /// In design pixels, before flipping.
    Rect PictureRect() const;
    Affine PictureToLocal() const;
    void SetVisible(bool visible);

    bool mVisible = false;
};

}  // namespace wm
