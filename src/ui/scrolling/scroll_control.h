#pragma once

#include <functional>

#include "engine/core/component.h"

namespace wm {

/// Scrolls an object of the world by dragging inside the area of its own sprite. The content coasts after a flick, can
/// be pulled a little past either end and bounces back. It moves up from its start, or to the left.
class ScrollControl : public Component {
public:
    /// Told the position, from 0 to 1.
    using OnScrollValueChangedCallBack = std::function<void(float)>;

    void ResetPos() { SetOffset(0); }
    void UpdateTouchRect();
    void DeactiveTouchMask() const { SetActive(touchAreaMask, false); }
    /// Switches off the content's sprites that lie outside the area, but for those tagged "NoDynamicUpdateVisibility".
    void UpdateChildVisibility() const;

    Handle<Object> scrollObj;
    bool isVertical = true;
    float maxScrollDistance = 0;
    float scrollSpeedRadio = 0.015f;  ///< Units to a pixel of the pointer, on a screen 800 high or 480 wide.
    bool disabled = false;
    Handle<Object> initTransform;  ///< Its local position is the start of the range.
    Handle<Object> touchAreaMask;  ///< Shown during a drag, to keep taps from the content.
    bool autoUpdateChildObjVisibility = true;
    float mTouchMaskActiveDistance = 2;
    float bounceSpeed = 2;
    float bounceMaxDist = 1;
    OnScrollValueChangedCallBack onScrollValueChangedCallBack;

protected:
    void OnStart() override;
    void OnFrame() override;
    void OnDisable() override { mouseDown = autoScrolling = false; }

private:
    int Axis() const { return isVertical ? 1 : 0; }
    /// Offsets, moves and directions run from the start of the range towards its end, on either axis.
    float Sign() const { return isVertical ? 1 : -1; }
    float Offset() const { return (scrollObj->LocalPosition()[Axis()] - initialPos) * Sign(); }
    void SetOffset(float offset) const;

    void BeginDrag(Vec2 pointer);
    void Drag(Vec2 pointer);
    void MeasureSpeed();
    void Coast();
    void ApplyDeltaMove();
    /// Ends the drag and starts back if the content is at or past an end.
    void BounceIfOutside();

    Rect touchRect;
    bool mouseDown = false;
    bool autoScrolling = false;
    bool bouncing = false;
    Vec2 mouseOldPos;
    Vec2 mouseDownPos;
    float deltaMove = 0;
    float initialPos = 0;
    float scrollRatioByScreen = 2;
    float moveDeltaSpeed = 0;
    float moveDir = 0;
};

}  // namespace wm
