#pragma once

#include <pango/pangocairo.h>

/// The side of `Fonts` that only the layout sees.
namespace wm::Fonts {

/// Every text is shaped at this size and scaled afterwards, so that one set of loaded fonts serves all sizes and a
/// text breaks at the same places on every screen.
constexpr float kShapingSize = 64;

/// An empty layout with the current language and its typefaces; the caller owns it.
PangoLayout* NewLayout();

/// Changes whenever layouts made earlier are out of date.
int Revision();

}  // namespace wm::Fonts
