/*
 * Moves content along one axis through three states: dragging, coasting and bouncing. OnFrame
 * picks the state from the pointer; Drag and Coast both work out deltaMove and pass it to
 * ApplyDeltaMove, which limits the offset, updates the children and tells the listener. Drag also
 * records the speed and direction that Coast goes on with after release. BounceIfOutside replaces
 * both with its own, and the bounce then runs through Coast too.
 */
#include "ui/scrolling/scroll_control.h"

#include "engine/base/device.h"
#include "engine/core/reflection.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/stage/camera.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

namespace {

constexpr float kTopSpeed = 20;

Rect ScreenBounds(const SpriteRenderer& sprite) {
    return Camera::MainView().Bounds(sprite.Bounds());
}

}  // namespace

WM_COMPONENT(ScrollControl, Component, scrollObj, isVertical, maxScrollDistance, scrollSpeedRadio, disabled,
             initTransform, touchAreaMask, autoUpdateChildObjVisibility, mTouchMaskActiveDistance, bounceSpeed,
             bounceMaxDist, ResetPos);

void ScrollControl::OnStart() {
    DeactiveTouchMask();
    // The sprite only marks the touch area, so it is made transparent.
    Handle(GetObject().Get<SpriteRenderer>())->m_Color = {1, 1, 1, 0};
    UpdateTouchRect();
    initialPos = initTransform->LocalPosition()[Axis()];
    // Makes a drag over the same share of the screen move the content equally far: at a height of
    // 1600 the factor is 0.5, so 10 pixels up move it 10 * 0.015 * 0.5 = 0.075.
    scrollRatioByScreen = isVertical ? 800 / Screen::Size().y : 480 / Screen::Size().x;
    mTouchMaskActiveDistance *= 1600 / Screen::Size().y;
}

// The area is kept in screen coordinates and does not follow the sprite or the camera; call this
// again after either moves.
void ScrollControl::UpdateTouchRect() {
    touchRect = ScreenBounds(*Handle(GetObject().Get<SpriteRenderer>()));
}

void ScrollControl::OnFrame() {
    if (disabled) {
        mouseDown = autoScrolling = bouncing = false;
        return DeactiveTouchMask();
    }
    const Vec2 pointer = Input::PointerPosition();
    if (!mouseDown) {
        // A finger may also slide in from outside.
        const bool pressed = Device::IsMobile() ? Input::PointerHeld() : Input::PointerDown();
        if (pressed && touchRect.Contains(pointer)) BeginDrag(pointer);
    } else if (!Input::PointerHeld()) {
        mouseDown = false;
        autoScrolling = true;
        MeasureSpeed();
        BounceIfOutside();
    }
    if (mouseDown && !bouncing) Drag(pointer);
    if (autoScrolling && !mouseDown) Coast();
}

void ScrollControl::BeginDrag(Vec2 pointer) {
    mouseDown = true;
    // A new press catches content that is still coasting or bouncing.
    autoScrolling = bouncing = false;
    mouseOldPos = mouseDownPos = pointer;
    moveDeltaSpeed = moveDir = deltaMove = 0;
}

void ScrollControl::Drag(Vec2 pointer) {
    const float along = std::abs((pointer - mouseDownPos)[Axis()]);
    const float across = std::abs((pointer - mouseDownPos)[1 - Axis()]);
    if (along > mTouchMaskActiveDistance) SetActive(touchAreaMask, true);
    if (along > across) {
        deltaMove = (pointer - mouseOldPos)[Axis()] * Sign() * scrollSpeedRadio * scrollRatioByScreen;
        ApplyDeltaMove();
    } else if (!isVertical && across > 1) {
        // The gesture is handed over to whatever scrolls vertically.
        mouseDown = false;
        DeactiveTouchMask();
        BounceIfOutside();
    }
    // Updated even when the content did not move, so it does not jump once the gesture turns along
    // the axis.
    mouseOldPos = pointer;
    // A bounce begun by the move above has set its own speed and direction, which must stay. A
    // still pointer keeps the last direction.
    if (bouncing || deltaMove == 0) return;
    MeasureSpeed();
    moveDir = std::copysign(1.0f, deltaMove);
}

void ScrollControl::MeasureSpeed() {
    // Averages the old speed with the latest, which smooths out single frames: 4, then 0.1 in 0.02
    // seconds (5), gives 4.5. A frame of no length would divide by zero.
    if (Time::Delta() > 0) moveDeltaSpeed = (moveDeltaSpeed + std::abs(deltaMove) / Time::Delta()) / 2;
}

void ScrollControl::Coast() {
    if (!bouncing)
        moveDeltaSpeed = std::max(moveDeltaSpeed - Time::Delta() * std::max(3 * moveDeltaSpeed, 15.0f), 0.0f);
    deltaMove = std::min(moveDeltaSpeed, kTopSpeed) * Time::Delta() * moveDir;
    if (moveDeltaSpeed == 0) {
        autoScrolling = false;
        DeactiveTouchMask();
    }
    ApplyDeltaMove();
}

void ScrollControl::ApplyDeltaMove() {
    const float wanted = Offset() + deltaMove;
    if (bouncing) {
        const float end = moveDir > 0 ? 0 : maxScrollDistance;
        // Negative until the end is reached. From -0.5 towards 0, a step to -0.3 goes on, while
        // one to 0.1 stops and is set to exactly 0.
        bouncing = (wanted - end) * moveDir < 0;
        SetOffset(bouncing ? wanted : end);
        // Lets the next Coast end the movement and hide the touch mask.
        if (!bouncing) moveDeltaSpeed = 0;
    } else {
        const float low = -bounceMaxDist;
        const float high = maxScrollDistance + bounceMaxDist;
        SetOffset(std::min(std::max(wanted, low), high));
        // With bounceMaxDist 0, content at rest lies on the limit; without the test for a move it
        // would start bouncing again each time.
        if (deltaMove != 0 && (wanted <= low || wanted >= high)) BounceIfOutside();
    }
    if (autoUpdateChildObjVisibility) UpdateChildVisibility();
    // Called through a copy, so a listener may replace the callback while it runs.
    if (const auto listener = onScrollValueChangedCallBack) listener(Progress(Offset(), maxScrollDistance));
}

void ScrollControl::BounceIfOutside() {
    if (Offset() > 0 && Offset() < maxScrollDistance) return;
    mouseDown = false;
    autoScrolling = bouncing = true;
    moveDeltaSpeed = bounceSpeed;
    moveDir = Offset() <= 0 ? 1 : -1;
}

void ScrollControl::SetOffset(float offset) const {
    Vec3 position = scrollObj->LocalPosition();
    position[Axis()] = initialPos + offset * Sign();
    scrollObj->SetLocalPosition(position);
}

void ScrollControl::UpdateChildVisibility() const {
    for (Object* child : scrollObj->Children()) {
        const auto* sprite = child->Get<SpriteRenderer>();
        if (sprite && child->Tag() != "NoDynamicUpdateVisibility")
            child->SetActive(ScreenBounds(*sprite).Overlaps(touchRect));
    }
}

}  // namespace wm
