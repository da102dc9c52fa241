/*
 * Tries the world renderer first, so an object with both components changes only that one.
 */
#include "ui/widgets/show_sprite.h"

#include "engine/canvas/image.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

void ShowSprite(const Object& object, const Asset<Sprite>& sprite) {
    if (auto* renderer = object.Get<SpriteRenderer>()) {
        renderer->m_Sprite = sprite;
    } else if (auto* image = object.Get<Image>()) {
        image->m_Sprite = sprite;
        // Without a sprite there is no size to take.
        if (sprite) image->SetNativeSize();
    }
}

}  // namespace wm
