#pragma once

#include <SDL.h>

#include "engine/base/math.h"

namespace wm {

/// Hands a mouse, touch or keyboard event on to `Input`; any other is ignored. `density` is device pixels to a unit
/// of the desktop.
void InjectEvent(const SDL_Event& event, Vec2 density);

}  // namespace wm
