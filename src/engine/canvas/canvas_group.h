#pragma once

#include "engine/stage/drawable.h"

namespace wm {

/// Fades or greys its object and everything below it, on a canvas or in the world.
class CanvasGroup : public Component, public IScopeShaper {
public:
    void Shape(DrawScope& scope) override;

    float m_Alpha = 1;
    bool m_Grey = false;
    bool m_Pickable = true;  ///< False lets the pointer through all of it.
};

}  // namespace wm
