#pragma once

#include "engine/canvas/pointer_events.h"
#include "engine/core/signal.h"

namespace wm {

/// Moves a content rectangle behind a viewport, by dragging and with the wheel. The content coasts after a flick and
/// springs back when it was pulled past an end. The viewport clips it and catches the pointer without more ado.
class ScrollView : public Component, public IDragHandler, public IWheelHandler {
public:
    ScrollView() : Component(kOrder) {}

    /// x is 0 at the left end and 1 at the right; y is 1 at the top and 0 at the bottom. It leaves that range while
    /// the content is pulled past an end.
    Vec2 NormalizedPosition() const;
    void SetHorizontalPosition(float position) { SetPosition(0, position); }
    void SetVerticalPosition(float position) { SetPosition(1, position); }
    void StopMovement();
    Object& Viewport() const { return m_Viewport ? *m_Viewport : GetObject(); }

    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent&) override { mDrag = EDrag::None; }
    void OnWheel(Vec2 notches) override;

    Handle<Object> m_Content;
    Handle<Object> m_Viewport;  ///< Its own object unless given.
    bool m_Horizontal = false;
    bool m_Vertical = true;
    bool m_Elastic = true;
    bool m_Inertia = true;
    Handle<Object> m_ScrollBar;  ///< The thumb; its parent is the track, which is hidden while everything fits.
    /// With the normalised position, late in a frame in which the content moved or either size changed.
    Signal<Vec2> m_OnValueChanged;

protected:
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDisable() override;

private:
    enum class EDrag { None, Content, Thumb };

    static constexpr int kOrder = 10002;  ///< After the layouts that size its content.

    bool Scrolls(int axis) const { return axis == 0 ? m_Horizontal : m_Vertical; }
    int MainAxis() const { return m_Vertical ? 1 : 0; }
    /// In the viewport's coordinates, as are all lengths here.
    Rect ContentBounds() const;
    Vec2 ViewSize() const;
    /// How much larger than the viewport the content is; never below 0.
    Vec2 Range() const;
    /// How far the content has moved from showing its left and top ends: 0 to `Range` unless it is pulled past one.
    Vec2 Offset() const;
    void SetOffset(int axis, float offset);
    void SetPosition(int axis, float position);
    void Coast(int axis, float seconds);
    float ThumbShare() const;
    void ShowScrollBar();

    EDrag mDrag = EDrag::None;
    Vec2 mDragFrom;
    Vec2 mDragOffset;
    Vec2 mVelocity;
    Vec2 mWheelLeft;  ///< What the wheel has asked for and has not been scrolled yet.
    Vec2 mLastOffset;
    Vec2 mLastContentSize;
    Vec2 mLastViewSize;
};

}  // namespace wm
