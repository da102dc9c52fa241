#pragma once

#include <string>
#include <vector>

#include "engine/canvas/label.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

/// The badge of a stage, which is also the badge of the shop level that unlocks it.
Asset<Sprite> StageSprite(int stage);

/// What an animal or a food wears only while it is on offer: a frame in its stage's colour, its name and its price.
class OfferFace : public Component {
public:
    void Show(int stage, const std::string& name, int price);

    Handle<SpriteRenderer> m_Frame;
    std::vector<Asset<Sprite>> m_StageFrames;  ///< From stage 1. Without one the frame stays as it is.
    Handle<Label> m_Name;
    Handle<Label> m_Price;
};

}  // namespace wm
