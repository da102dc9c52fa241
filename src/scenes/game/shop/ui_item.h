#pragma once

#include "engine/stage/animation.h"
#include "rules/game_item.h"
#include "scenes/game/views/offer_face.h"
#include "scenes/game/views/ui_tip.h"

namespace wm {

/// A food on offer.
class UIItem : public Component {
public:
    void Load(ItemPtr itemData);
    void PlayLandAnimation() { m_Animation->Play("Land"); }

    bool NeedNoTarget() const { return ItemData->NeedNoTarget(); }
    int Price() const { return ItemData->Price(); }
    /// The tip about the food, without its price.
    UITip::QueuedTip Tip() const;

    ItemPtr ItemData;
    const wm::ItemData* ItemProto = nullptr;

    Handle<SpriteRenderer> m_ItemImage;
    Handle<SpriteRenderer> m_StageImage;
    Handle<Object> m_FreezedMask;
    Handle<OfferFace> m_OfferFace;
    Handle<Animation> m_Animation;
};

/// A place in the shop for one food's view, which is its sibling.
class UIItemSlot : public Component {
public:
    bool IsEmpty() const { return !Item; }
    /// Shows the item on its view, first copied from `prefab` if it has none; null removes the view.
    void Show(ItemPtr item, const UIItem& prefab);
    void ResetCardPositon();

    Handle<UIItem> Item;
};

}  // namespace wm
