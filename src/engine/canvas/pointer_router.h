#pragma once

#include <optional>
#include <vector>

#include "engine/canvas/pointer_events.h"

namespace wm {

class BoxCollider;

/// Turns the state of the pointer into the events of canvas elements and colliders. The frame loop owns one.
class PointerRouter {
public:
    /// Once a frame, after `Input` has taken in the news.
    void Dispatch();

private:
    using Handlers = std::vector<Handle<Component>>;

    void Hover(Object* hit);
    void Press(Object* hit);
    void Drag();
    void Release(Object* hit, bool lost);
    void EndPress(bool cancelled);

    PointerEvent mEvent;
    Handlers mHovered;
    Handlers mPressed;
    Handlers mDragged;
    bool mDragging = false;
    Handle<BoxCollider> mCollider;
};

}  // namespace wm
