#pragma once

#include <string_view>

#include "engine/stage/sprite_renderer.h"

namespace wm {

class GS_Shop;

/// The gesture that cards and foods share. A press on a view is a tap when it is released on the spot, and otherwise
/// a drag: the view hides, and this object follows the pointer with its picture. The drag is called off when the view
/// is gone or has come to show something else, when the pointer is lost, and when dragging is no longer allowed.
class DragInteraction : public Component {
public:
    enum class EState { Idle, PointerDown, Dragging };

    Handle<GS_Shop> m_GSShop;

protected:
    /// The view that was pressed, and what it showed then.
    struct Grip {
        Handle<Object> view;
        Handle<SpriteRenderer> picture;
        uint32_t shownID = 0;
    };

    /// The object under the pointer on that layer, or null.
    static Object* Pick(std::string_view layer);

    /// What is under the pointer; a grip without a view when that is nothing.
    virtual Grip TakeHold() = 0;
    /// The id of the card or item that the held view shows now.
    virtual uint32_t ShownID() const = 0;
    virtual bool MayDrag() const = 0;
    virtual void ShowTip() const = 0;
    /// These two begin with `Lift` and `PutBack`. A drag that was called off ends without a drop.
    virtual void StartDrag() = 0;
    virtual void EndDrag(bool dropped) = 0;

    void Lift(Object& root, SpriteRenderer& carried);
    void PutBack(Object& root) const;

    void OnFrame() override;
    void OnLateFrame() override;

    EState mState = EState::Idle;

private:
    void Press();
    void HoldOrRelease();
    void Drag();
    bool HasLostGrip() const;
    void FollowPointer();

    Grip mGrip;
    Color mSrcColor;
    Vec2 mPointerDownPos;
};

}  // namespace wm
