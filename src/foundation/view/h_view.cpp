/*
 * Answers questions about the pointer and the canvas, mostly by passing them on to the engine.
 * What it adds is the difference between a mouse and a finger: the pointer queries share one test
 * of whether a pointer is there at all.
 */
#include "foundation/view/h_view.h"

#include "engine/base/device.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/pointer_events.h"
#include "engine/input/input.h"

namespace wm::H {
namespace {

/// A mouse is always somewhere; a finger only while it touches.
bool PointerExists() {
    return !Device::IsMobile() || GetPointerDownState();
}

}  // namespace

Asset<Sprite> GetResourceSprite(const std::string& resourceName, const std::string& subPath, bool muteOnFailed) {
    return detail::LoadResource<Sprite>(resourceName, subPath, muteOnFailed, "Didn't find Sprite resource at:");
}

Vec3 PointerPosition() {
    return PointerExists() ? Vec3(Input::PointerPosition(), 0) : Vec3();
}

bool IsPointerDown() {
    return Input::PointerDown();
}

bool IsPointerUp() {
    return Input::PointerUp();
}

bool IsPointerHeldDown() {
    // On a phone the frame of the touch counts as down but not yet as held, so code that handles
    // both does not act twice in it.
    return Input::PointerHeld() && !(Device::IsMobile() && Input::PointerDown());
}

bool GetPointerDownState() {
    // The release frame is included so that PointerPosition still gives the place where the finger
    // left, and not zero. A lost touch counts like a release.
    return Input::PointerHeld() || (Device::IsMobile() && (Input::PointerUp() || Input::PointerLost()));
}

std::vector<Object*> GetPointerOverUIObjects(Vec3 pointerPos) {
    // Without a finger the position reads as zero, and a search there could find elements in that
    // corner of the screen.
    return PointerExists() ? CanvasHitsAt(Vec2(pointerPos)) : std::vector<Object*>();
}

bool IsPointerOverUIObject(Vec3 pointerPos) {
    return !GetPointerOverUIObjects(pointerPos).empty();
}

Canvas* GetCanvas(ObjectRef uiObj) {
    return uiObj.object.GetInParents<Canvas>();
}

Vec2 UIPosToScreenPos(ObjectRef uiObj) {
    return ScreenPositionOf(uiObj.object);
}

Vec2 UIScreenPosToUILocalPos(ObjectRef uiParentObj, Vec2 screenPos) {
    return ScreenToLocal(uiParentObj.object, screenPos);
}

}  // namespace wm::H
