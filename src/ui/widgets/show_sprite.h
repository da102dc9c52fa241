#pragma once

#include "engine/core/object.h"
#include "engine/graphics/sprite.h"

namespace wm {

/// Puts a sprite on the object's sprite renderer or else on its image, which takes the sprite's size. An object with
/// neither stays as it is.
void ShowSprite(const Object& object, const Asset<Sprite>& sprite);

}  // namespace wm
