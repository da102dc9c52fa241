#pragma once

#include "engine/base/math.h"

/// The surface that the game is drawn on, in device pixels. The window keeps it up to date; without one it is
/// 1280x720 until a test says otherwise.
namespace wm::Screen {

Vec2 Size();
int Width();
int Height();
/// Width over height.
float Aspect();

/// Whether the player's input goes to the game.
bool HasFocus();

void SetSize(int width, int height);
void SetFocus(bool focused);

}  // namespace wm::Screen
