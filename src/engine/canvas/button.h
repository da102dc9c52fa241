#pragma once

#include "engine/canvas/control.h"
#include "engine/core/signal.h"

namespace wm {

/// Raises `m_OnClick` when its object, or a pickable element below it, is tapped.
class Button : public Control {
public:
    void OnPointerClick(const PointerEvent&) override;

    Signal<> m_OnClick;
};

}  // namespace wm
