#pragma once

#include "engine/stage/drawable.h"
#include "engine/stage/fill.h"

namespace wm {

/// Fills the rectangle of a canvas element with a sprite, nine-sliced if it has borders, or with a plain colour.
class Image : public Drawable {
public:
    /// Gives the rectangle the sprite's own size.
    void SetNativeSize();
    /// Shown in place of `m_Sprite` until it is none again: a button's pressed look.
    void SetOverrideSprite(Asset<Sprite> sprite) { mOverride = std::move(sprite); }

    void Draw(DrawList& list, const DrawScope& scope) const override;
    bool IsPickable() const override { return m_Pickable; }

    Asset<Sprite> m_Sprite;
    bool m_Pickable = true;
    bool m_NativeSize = false;  ///< Takes the sprite's size when it is created.
    bool m_PreserveAspect = false;
    float m_BorderScale = 1;
    float m_FillAmount = 1;
    EFillFrom m_FillFrom = EFillFrom::Left;

protected:
    void OnCreate() override;

private:
    Asset<Sprite> mOverride;
};

/// Fills the rectangle of a canvas element with a part of a texture: a video, or a repeating pattern.
class RawImage : public Drawable {
public:
    void Draw(DrawList& list, const DrawScope& scope) const override;
    bool IsPickable() const override { return m_Pickable; }

    Asset<Texture> m_Texture;
    Rect m_Uv = DrawList::kWholeTexture;
    bool m_Pickable = true;

protected:
    void OnCreate() override { GetObject().EnsureLayout(); }
};

}  // namespace wm
