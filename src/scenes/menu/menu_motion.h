#pragma once

#include "engine/core/component.h"

/// The movements that the menu's pages and dialogs have in common.
namespace wm {

class Image;

/// Brings a page's panel up from below the screen to its place in the world.
void RaisePanel(Object& panel, Vec3 restPosition);

/// Takes the alpha of a dialog's mask from one value to another, in place of any fade that is under way.
void FadeMask(Image& mask, float from, float to, float seconds);

}  // namespace wm
