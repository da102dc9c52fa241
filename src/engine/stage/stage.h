#pragma once

#include <vector>

#include "engine/stage/drawable.h"

/// Everything that the world shows, in drawing order.
namespace wm::Stage {

struct Entry {
    Drawable* drawable;
    DrawScope scope;
    Depth depth;
};

/// The active and enabled drawables from back to front. Good until the next call or until the tree changes.
const std::vector<const Entry*>& Collect();

/// Makes the list show this frame, at the screen's size.
void Draw(DrawList& list);

}  // namespace wm::Stage
