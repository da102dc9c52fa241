// The guide's highlight: a copy of one object above the mask, and the way that a tap on it is passed on.

#include "engine/base/format.h"
#include "engine/canvas/button.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/stage/camera.h"
#include "foundation/view/h_view.h"
#include "ui/guide/find_by_names.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/screen/ui_ajust_for_platform.h"
#include "ui/screen/ui_ajust_for_screen.h"
#include "ui/widgets/sprite_button.h"

namespace wm {

namespace {

constexpr float kCatcherDelay = 0.8f;

/// The copy of an adapted object must not be adapted again.
template <class Adapter>
void Strip(const Object& object) {
    for (Adapter* adapter : object.GetAll<Adapter>()) {
        adapter->SetEnabled(false);
        adapter->Remove();
    }
}

// Moves the copy of a canvas element under the new parent with the same size and place on screen.
// The anchors are gathered in one point first, so that the size no longer depends on the parent's.
// The position goes through screen coordinates, as the two parents may have different local
// spaces, and it is set last because it is relative to the new parent.
void LiftElement(Object& copy, Object& source, Object& parent) {
    LayoutRect& rect = *copy.Layout();
    rect.SetAnchors(Vec2(0.5f), Vec2(0.5f));
    rect.SetSize(source.Layout()->Size());
    copy.SetParent(&parent);
    const Vec2 localPos = H::UIScreenPosToUILocalPos(parent, H::UIPosToScreenPos(source));
    rect.SetAnchoredPosition(localPos);
    Log::Info(Concat("localPos.x=", localPos.x, " localPos.y=", localPos.y));
}

void LiftWorldObject(Object& copy, const Object& source, const Object& parent) {
    copy.SetLocalPosition(Vec3(Vec2(parent.ToLocal(source.Position())), -1));
    // Dividing by the parent's scale keeps the visible size: a source at 2 under a parent at 0.5
    // gets a local scale of 4, which is 2 again in the world.
    copy.SetLocalScale(source.WorldScale() / parent.WorldScale());
    copy.SetRotation(source.Rotation());
}

}  // namespace

// Sets up the highlight once the dialog has gone. The guide's type decides how a tap gets through:
// a sprite button or a canvas button is forwarded to its original, and everything else waits for
// the full-screen button.
void UIGuideMgr::AfterDialogShowed() {
    if (!mCurGuide) return;
    const Guide& guide = *mCurGuide;
    const std::string& names = guide.m_HighlightObjectByName;
    Object* source = names.empty() ? guide.m_HighlightObject.Get() : FindByNames(names);
    mHilightedObjectCopy = CreateObjectCopy(source, m_BlackMask->GetObject());
    // With a source, an inactive copy means there is nothing visible to point at; without one,
    // there must at least be objects to activate. If neither holds, the guide goes on as if it had
    // been tapped, so that the player is not left behind the mask.
    if (source ? !mHilightedObjectCopy->IsActive() : guide.m_ActiveObjects.empty()) {
        mCanCloseAfterTime = 0;
        return OnGuideClicked();
    }

    const EHighlightObjType type = guide.m_HighlightObjType;
    // Forwarding fails if the copy has no such button. The guide then falls through to the last
    // branch and still gets its full-screen button.
    if (source && type == EHighlightObjType::SpriteButton && ForwardSpriteButton(*source)) {
        PointAtCopy(false);
        mCanCloseAfterTime = 0;
    } else if (source && type == EHighlightObjType::UIButton && ForwardUIButton(*source)) {
        // Holds a handle, so the test simply gives false once the copy is gone.
        mCopyTakesTap = [button = Handle(mHilightedObjectCopy->Get<Button>())] { return button && button->IsUsable(); };
        PointAtCopy(true);
        mCanCloseAfterTime = 0;
    } else {
        mCatcherDelay = DelayCall(kCatcherDelay, [this] { ShowInvisibleFullScreenButton(); });
        if (source && type == EHighlightObjType::Normal) HighlightNormal(*source);
    }
    for (const auto& object : guide.m_ActiveObjects) SetActive(object, true);
}

// Gives null for a null source. A canvas element is cloned beside its source and lifted
// afterwards, while a sprite is cloned directly under the new parent.
Object* UIGuideMgr::CreateObjectCopy(Object* oriObject, Object& toParentObj) const {
    if (!oriObject) return nullptr;
    // A sprite's copy is never beside its source, where it might play its entrance again, as a level's icon does.
    Object& copy = oriObject->Clone(oriObject->Layout() ? oriObject->Parent() : &toParentObj);
    Strip<UIAjustForScreen>(copy);
    Strip<UIAjustForPlatform>(copy);
    if (oriObject->Layout()) {
        LiftElement(copy, *oriObject, toParentObj);
    } else {
        LiftWorldObject(copy, *oriObject, toParentObj);
    }
    // Drawing order is set on each part, since the copy brings its source's values along. With the
    // guide's canvas at order 100 the parts get 101, and inactive ones are included in case they
    // are switched on later.
    for (Drawable* drawable : copy.GetAllInChildren<Drawable>(ESearch::IncludeInactive)) {
        drawable->m_SortingLayer = m_GuideCanvas->m_SortingLayer;
        drawable->m_SortingOrder = m_GuideCanvas->m_SortingOrder + 1;
    }
    return &copy;
}

// Cuts the copied button off from its own targets, so that a tap runs only the new action: first
// the original's click, then the guide's. Both are held by handles and tested at the tap, because
// either may be gone by then.
bool UIGuideMgr::ForwardSpriteButton(Object& source) {
    const Handle button = mHilightedObjectCopy->GetInChildren<SpriteButton>();
    if (!button) return false;
    button->checkUIObjectFirst = false;
    button->handlerObj = nullptr;
    button->onClickedMsg.clear();
    button->onClickAction = [self = Handle(this), original = Handle(source.GetInChildren<SpriteButton>())] {
        if (original) original->InvokeClickMethod();
        if (self) self->OnGuideClicked();
    };
    mCopyTakesTap = [button] {
        return button && button->IsActiveAndEnabled() && !button->isDisabled &&
               Camera::Main().WorldRect().Contains(button->GetObject().Position());
    };
    return true;
}

bool UIGuideMgr::ForwardUIButton(const Object& source) {
    auto* button = mHilightedObjectCopy->Get<Button>();
    if (!button) return false;
    // The listeners are cleared so that none that came with the copy runs besides the original's.
    button->m_OnClick.Clear();
    button->m_OnClick.Add(*this, [this, original = Handle(source.Get<Button>())] {
        if (original) original->m_OnClick.Invoke();
        OnGuideClicked();
    });
    return true;
}

// The result of forwarding is not needed here, because the full-screen button is already
// scheduled. If the copy does have a button, a tap on it works before that one appears.
void UIGuideMgr::HighlightNormal(const Object& source) {
    const Object& copy = *mHilightedObjectCopy;
    const bool onCanvas = copy.Layout() && (copy.Get<Image>() || copy.Get<Label>());
    if (mCurGuide->m_ForceShowHandForNormal) PointAtCopy(onCanvas);
    if (onCanvas) ForwardUIButton(source);
}

// Needs an existing copy. On a canvas the order among siblings decides what lies on top, so that
// hand is moved to the end; the sprite hand is set apart by its depth instead.
void UIGuideMgr::PointAtCopy(bool onCanvas) {
    Object& hand = onCanvas ? *m_HandUI : *m_HandSprite;
    hand.SetActive(true);
    hand.SetPosition(mHilightedObjectCopy->Position() + Vec3(0, 0, onCanvas ? 0 : -5));
    if (onCanvas) hand.SetAsLastSibling();
}

void UIGuideMgr::ShowInvisibleFullScreenButton() {
    SetActive(m_InvisibleFullScreenButton, true);
    // Last among its siblings, it lies over them and gets the tap first.
    m_InvisibleFullScreenButton->GetObject().SetAsLastSibling();
}

}  // namespace wm
