/*
 * Works out a picture's rectangle in design pixels, then flips and scales it into the object's
 * units. Drawing and bounds share these two steps, so they agree. After each frame the bounds are
 * tested against the main camera's view, and a change is reported to the object's components.
 */
#include "engine/stage/sprite_renderer.h"

#include "engine/core/reflection.h"
#include "engine/input/screen.h"
#include "engine/stage/camera.h"

namespace wm {

WM_COMPONENT(SpriteRenderer, Drawable, m_Sprite, m_FlipX, m_FlipY, m_Size, m_FillAmount, m_FillFrom, m_TextureOffset,
             m_TextureTiling);

Rect SpriteRenderer::PictureRect() const {
    if (!m_Size) return m_Sprite ? m_Sprite->Bounds() : Rect{};
    const Vec2 size = *m_Size * kPixelsPerUnit;
    // A size of 2 by 1 with a central pivot runs from (-100, -50) to (100, 50).
    const Vec2 corner = -size * (m_Sprite ? m_Sprite->pivot : Vec2(0.5f));
    return {corner, corner + size};
}

Affine SpriteRenderer::PictureToLocal() const {
    return Affine::From({}, 0, Vec2(m_FlipX ? -1 : 1, m_FlipY ? -1 : 1) / kPixelsPerUnit);
}

Rect SpriteRenderer::LocalBounds() const {
    return PictureToLocal().Bounds(PictureRect());
}

void SpriteRenderer::Draw(DrawList& list, const DrawScope& scope) const {
    const Rect rect = PictureRect();
    if (rect.IsEmpty()) return;
    const Affine toScreen = ToScreen(scope) * PictureToLocal();
    const Paint paint = PaintIn(scope, m_Color);
    // The clip stays narrowed after this call; `Stage::Draw` sets it anew for each entry.
    ClipToFill(list, toScreen, rect, m_FillFrom, m_FillAmount);
    if (m_Size && m_Sprite && m_Sprite->HasBorder()) return list.AddSliced(*m_Sprite, toScreen, rect, paint);

    const Rect uv{m_TextureOffset, m_TextureOffset + m_TextureTiling};
    list.AddRect(m_Sprite ? m_Sprite->texture : nullptr, toScreen, rect, paint, uv);
}

void SpriteRenderer::OnLateFrame() {
    SetVisible(Camera::MainView().Bounds(Bounds()).Overlaps({{}, Screen::Size()}));
}

void SpriteRenderer::SetVisible(bool visible) {
    // The new state is stored before the callbacks run, and an unchanged one calls nobody.
    if (std::exchange(mVisible, visible) == visible) return;
    for (Component* component : GetObject().GetAll<Component>()) {
        Guarded([&] { visible ? component->OnVisible() : component->OnInvisible(); });
    }
}

}  // namespace wm
