/*
 * Compares the pointer with its state at the previous dispatch and turns the differences into
 * hover, wheel, press, drag and release events, in that order. A press fixes its recipients: the
 * handlers and the collider found then are kept, and drags and releases go to them wherever the
 * pointer is by that time. Hover and wheel look for their handlers afresh. A drag that starts on
 * another object than the press takes the press away from it.
 */
#include "engine/canvas/pointer_router.h"

#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/stage/box_collider.h"

namespace wm {
namespace {

/// How far a press may wander before it is a drag, as a share of the screen's height.
constexpr float kDragThreshold = 10.0f / 720;

// A handle whose component is gone gives null, which the cast passes on, so that component is
// skipped.
template <class Interface, class... Parameters, class... Arguments>
void Tell(const std::vector<Handle<Component>>& handlers, void (Interface::*event)(Parameters...),
          const Arguments&... arguments) {
    for (Component* component : handlers) {
        if (auto* handler = dynamic_cast<Interface*>(component)) Guarded([&] { (handler->*event)(arguments...); });
    }
}

void Tell(BoxCollider* collider, void (IColliderHandler::*event)()) {
    if (collider) Tell(HandlersOn<IColliderHandler>(collider->GetObject()), event);
}

}  // namespace

void PointerRouter::Dispatch() {
    // The delta needs the old position, so it is taken before that is overwritten.
    mEvent.delta = Input::PointerPosition() - mEvent.position;
    mEvent.position = Input::PointerPosition();
    const bool moved = mEvent.delta != Vec2{};
    const bool wheeled = Input::Wheel() != Vec2{};
    const bool ended = Input::PointerUp() || Input::PointerLost();
    // An idle frame stops here, so an element that slides under a resting pointer is not hovered
    // until the next event.
    if (!moved && !wheeled && !ended && !Input::PointerDown()) return;

    Object* hit = FrontHitAt(mEvent.position);
    Hover(hit);
    if (wheeled) Tell(NearestHandlers<IWheelHandler>(hit), &IWheelHandler::OnWheel, Input::Wheel());
    if (Input::PointerDown()) {
        Press(hit);
    } else if (moved) {
        Drag();
    }
    // Comes last, so a press and release within one frame still arrive in that order.
    if (ended) Release(hit, Input::PointerLost());
}

void PointerRouter::Hover(Object* hit) {
    const Handlers handlers = NearestHandlers<IPointerHandler>(hit);
    // The new list is stored before the old handlers are told. The same handlers hear `true` again
    // at each dispatch.
    if (handlers != mHovered) Tell(std::exchange(mHovered, handlers), &IPointerHandler::OnPointerHover, false);
    Tell(handlers, &IPointerHandler::OnPointerHover, true);
}

void PointerRouter::Press(Object* hit) {
    mEvent = {.position = mEvent.position, .pressPosition = mEvent.position, .pressed = hit};
    mPressed = NearestHandlers<IPointerHandler>(hit);
    mDragged = NearestHandlers<IDragHandler>(hit);
    mCollider = BoxCollider::Pick(mEvent.position);
    Tell(mCollider, &IColliderHandler::OnColliderDown);
    Tell(mPressed, &IPointerHandler::OnPointerDown, mEvent);
}

void PointerRouter::Drag() {
    // Handlers may have been destroyed since the press, and `front()` below must be a live one.
    std::erase(mDragged, nullptr);
    if (mDragged.empty()) return;
    if (!mDragging) {
        // On a screen 1440 pixels high the limit is 20 pixels; exactly 20 is still no drag.
        if (Length(mEvent.position - mEvent.pressPosition) <= kDragThreshold * Screen::Size().y) return;
        mDragging = true;
        const Component* pressed = mPressed.empty() ? nullptr : mPressed.front().Get();
        // A button inside a scroll view loses its press here, while a slider, which handles both
        // on one object, keeps it.
        if (!pressed || &pressed->GetObject() != &mDragged.front()->GetObject()) EndPress(true);
        Tell(mDragged, &IDragHandler::OnBeginDrag, mEvent);
    }
    Tell(mDragged, &IDragHandler::OnDrag, mEvent);
}

void PointerRouter::Release(Object* hit, bool lost) {
    BoxCollider* collider = std::exchange(mCollider, nullptr);
    // Decided before OnColliderUp, whose handlers may change what lies under the pointer.
    const bool overCollider = collider && !lost && collider == BoxCollider::Pick(mEvent.position);
    Tell(collider, &IColliderHandler::OnColliderUp);
    if (overCollider) Tell(collider, &IColliderHandler::OnColliderClick);

    const Handlers pressed = mPressed;
    const Handlers dragged = std::exchange(mDragged, {});
    const bool overPressed = pressed == NearestHandlers<IPointerHandler>(hit);
    EndPress(lost);
    // A drag on the pressed object itself gets its release and then OnEndDrag, but no click.
    if (std::exchange(mDragging, false)) {
        Tell(dragged, &IDragHandler::OnEndDrag, mEvent);
    } else if (overPressed && !lost) {
        Tell(pressed, &IPointerHandler::OnPointerClick, mEvent);
    }
}

void PointerRouter::EndPress(bool cancelled) {
    // The flag is set on a copy, so the OnBeginDrag that follows a cancelled press does not carry
    // it.
    PointerEvent event = mEvent;
    event.cancelled = cancelled;
    Tell(std::exchange(mPressed, {}), &IPointerHandler::OnPointerUp, event);
}

}  // namespace wm
