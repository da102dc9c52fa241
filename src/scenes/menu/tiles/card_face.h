#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"
#include "scenes/menu/tiles/collectible.h"

namespace wm {

class Image;
class Label;

/// The pieces that make the picture of a card or a food, on a tile as in the detail dialog.
struct CardFace {
    void Draw(Collectible row) const;

    Image& frame;
    Image& picture;
    Image& stage;
    Object& attack;
    Label& attackText;
    Object& health;
    Label& healthText;
};

Asset<Sprite> StageBadge(int stage);

/// Greys every image on and below the object, or gives it its colour back.
void SetImagesGray(Object& root, bool gray);

}  // namespace wm
