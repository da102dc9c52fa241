#pragma once

#include "scenes/game/shop/ui_card_interaction.h"
#include "scenes/game/shop/ui_item.h"

namespace wm {

/// The pointer on foods: a tap opens the tip, a drop on the team buys and feeds, a drop on the freeze icon freezes.
class UIItemInteraction : public DragInteraction {
public:
    static constexpr char kDragEnded[] = "DragItemEnd";

    static inline bool EnableDrag = true;
    static inline bool IsOnFreezeButton = false;  ///< The icon writes it in every frame.

    static bool IsDraging() { return mInstance && mInstance->mState == EState::Dragging; }
    static UIItem* DragingItem() { return mInstance ? mInstance->mSrcItem.Get() : nullptr; }
    static UICardSlot* GetSlotUnderPointer() { return mInstance ? UICardInteraction::GetSlotUnderPointer() : nullptr; }

    void StartDragItem() { Lift(*m_DragingItemRoot, *m_ItemSpriteRenderer); }
    void EndDragItem(bool dropped = true);

    Handle<Object> m_DragingItemRoot;
    Handle<SpriteRenderer> m_ItemSpriteRenderer;

protected:
    void OnStart() override { mInstance = this; }

    Grip TakeHold() override;
    uint32_t ShownID() const override { return mSrcItem->ItemData->ID; }
    bool MayDrag() const override;
    void ShowTip() const override;
    void StartDrag() override { StartDragItem(); }
    void EndDrag(bool dropped) override { EndDragItem(dropped); }

private:
    void Drop(UIItem& view);

    static inline Handle<UIItemInteraction> mInstance;

    Handle<UIItem> mSrcItem;
};

}  // namespace wm
