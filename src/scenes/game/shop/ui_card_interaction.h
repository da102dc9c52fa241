#pragma once

#include "scenes/game/shop/drag_interaction.h"
#include "scenes/game/views/ui_card_slot.h"

namespace wm {

/// The pointer on cards. A tap opens any card's tip. In the shop an offer or a team card can be dragged, and where it
/// is dropped decides the command: buy, move or merge, sell, freeze.
class UICardInteraction : public DragInteraction {
public:
    static constexpr char kDragEnded[] = "DragCardEnd";

    static inline bool EnableDrag = true;
    // The two icons write these in every frame.
    static inline bool IsOnSellButton = false;
    static inline bool IsOnFreezeButton = false;

    static bool IsDraging() { return mInstance && mInstance->mState == EState::Dragging; }
    static UICard* DragingCard() { return mInstance ? mInstance->mSrcCard.Get() : nullptr; }
    /// Null unless a drag is under way.
    static const GameCard* DraggedCardData();
    static UICardSlot* GetSlotUnderPointer();

    void StartDragCard() { Lift(*m_DragingCardRoot, *m_CardSpriteRenderer); }
    void EndDragCard(bool dropped = true);

    Handle<Object> m_DragingCardRoot;
    Handle<SpriteRenderer> m_CardSpriteRenderer;

protected:
    void OnStart() override { mInstance = this; }

    Grip TakeHold() override;
    uint32_t ShownID() const override { return mSrcCard->CardData->ID; }
    bool MayDrag() const override;
    void ShowTip() const override;
    void StartDrag() override { StartDragCard(); }
    void EndDrag(bool dropped) override { EndDragCard(dropped); }

private:
    /// Each says whether the shop's playback will end the drag.
    bool DropOffer(UICard& view, const UICardSlot* teamSlot);
    bool DropTeamCard(UICard& view, const UICardSlot* teamSlot);

    static inline Handle<UICardInteraction> mInstance;

    Handle<UICard> mSrcCard;
};

}  // namespace wm
