#pragma once

#include "engine/base/enum_names.h"
#include "engine/graphics/draw_list.h"

namespace wm {

/// The side from which a bar fills.
BOOST_DEFINE_ENUM_CLASS(EFillFrom, Left, Right, Bottom, Top)

/// Narrows the list's clip to the filled part of an upright rectangle.
void ClipToFill(DrawList& list, const Affine& toScreen, Rect rect, EFillFrom from, float amount);

}  // namespace wm
