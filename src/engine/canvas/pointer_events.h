#pragma once

#include <vector>

#include "engine/core/component.h"

namespace wm {

/// What the pointer is doing, in screen pixels.
struct PointerEvent {
    Vec2 position;
    Vec2 delta;  ///< Since the last frame.
    Vec2 pressPosition;
    Handle<Object> pressed;  ///< The canvas element that the press landed on.
    bool cancelled = false;  ///< The press ends without a release: a drag took it over, or the window lost it.
};

// A component takes pointer events by deriving from these. Each kind of event goes to the enabled handlers of the
// nearest object that has any, from the canvas element under the pointer upwards.

class IPointerHandler {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// Follows every OnPointerDown, wherever the pointer is by then.
    virtual void OnPointerUp(const PointerEvent&) {}
    /// After OnPointerUp, when the press was released over the same object and never became a drag.
    virtual void OnPointerClick(const PointerEvent&) {}
    /// The pointer has moved over it, or left it.
    virtual void OnPointerHover(bool /*over*/) {}

protected:
    ~IPointerHandler() = default;
};

/// A press becomes a drag after a few pixels. It then stays with its handlers even if they are deactivated.
class IDragHandler {
public:
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

protected:
    ~IDragHandler() = default;
};

class IWheelHandler {
public:
    virtual void OnWheel(Vec2 notches) = 0;

protected:
    ~IWheelHandler() = default;
};

/// The object's enabled components that implement the interface.
template <class Interface>
std::vector<Handle<Component>> HandlersOn(const Object& object) {
    std::vector<Handle<Component>> handlers;
    for (const auto& component : object.Components()) {
        if (component->IsEnabled() && dynamic_cast<Interface*>(component.get())) handlers.emplace_back(component.get());
    }
    return handlers;
}

/// Those of the nearest object that has any, from this one upwards.
template <class Interface>
std::vector<Handle<Component>> NearestHandlers(const Object* object) {
    if (!object) return {};
    const auto handlers = HandlersOn<Interface>(*object);
    return handlers.empty() ? NearestHandlers<Interface>(object->Parent()) : handlers;
}

/// The pickable canvas elements under a screen point, the front one first.
std::vector<Object*> CanvasHitsAt(Vec2 screenPoint);
Object* FrontHitAt(Vec2 screenPoint);
bool IsOverCanvas(Vec2 screenPoint);
/// The object whose handlers a press at this point would reach, or null.
Object* PressTargetAt(Vec2 screenPoint);

}  // namespace wm
