#pragma once

#include "engine/stage/drawable.h"

namespace wm {

/// What lies below its object is drawn and picked only inside the object's rectangle.
class ClipRect : public Component, public IScopeShaper {
public:
    void Shape(DrawScope& scope) override;

    Rect m_Padding;  ///< Moves the edges inwards: `min` the left and bottom ones, `max` the right and top ones.
};

}  // namespace wm
