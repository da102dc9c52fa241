/*
 * Draws sprites, plain colours and textures into canvas rectangles, and nothing outside a canvas.
 * Image first settles on a sprite and a rectangle, then clips to the fill, and only then adds to
 * the list.
 */
#include "engine/canvas/image.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(Image, Drawable, m_Sprite, m_Pickable, m_NativeSize, m_PreserveAspect, m_BorderScale, m_FillAmount,
             m_FillFrom);
WM_COMPONENT(RawImage, Drawable, m_Texture, m_Uv, m_Pickable);

void Image::OnCreate() {
    GetObject().EnsureLayout();
    if (m_NativeSize) SetNativeSize();
}

void Image::SetNativeSize() {
    if (m_Sprite) GetObject().EnsureLayout().SetSize(m_Sprite->size);
}

void Image::Draw(DrawList& list, const DrawScope& scope) const {
    if (!IsCanvasElement(scope)) return;
    const Sprite* sprite = (mOverride ? mOverride : m_Sprite).get();
    Rect rect = GetObject().Layout()->LocalRect();
    if (rect.IsEmpty()) return;
    if (sprite && m_PreserveAspect) {
        // The smaller ratio fits both sides: a 100 by 50 sprite in a 200 by 200 rectangle is drawn
        // 200 by 100.
        const Vec2 room = rect.Size() / sprite->size;
        rect = Rect::Around(rect.Center(), sprite->size * std::min(room.x, room.y));
    }
    const Affine toScreen = ToScreen(scope);
    const Paint paint = PaintIn(scope, m_Color);
    // Uses the rectangle after the aspect correction, so the fill is measured on the sprite and
    // not on the room around it.
    ClipToFill(list, toScreen, rect, m_FillFrom, m_FillAmount);
    sprite ? list.AddSliced(*sprite, toScreen, rect, paint, m_BorderScale)
           : list.AddRect(nullptr, toScreen, rect, paint);
}

void RawImage::Draw(DrawList& list, const DrawScope& scope) const {
    if (!IsCanvasElement(scope)) return;
    list.AddRect(m_Texture, ToScreen(scope), GetObject().Layout()->LocalRect(), PaintIn(scope, m_Color), m_Uv);
}

}  // namespace wm
