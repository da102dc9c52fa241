// How a row answers a drag: it lights the slot under the pointer and shows where its cards would go.

#include "foundation/events/event_mgr.h"
#include "scenes/game/shop/ui_card_interaction.h"
#include "scenes/game/shop/ui_item_interaction.h"
#include "scenes/game/views/ui_team.h"

namespace wm {

// Both events are tied to the row being enabled. OnDisable removes exactly the pairs that are
// added here, so a handler added on one side needs its twin on the other.
void UITeam::OnEnable() {
    EventMgr::AddEventHandler(UICardInteraction::kDragEnded, {this, &UITeam::OnDragCardEnd});
    EventMgr::AddEventHandler(UIItemInteraction::kDragEnded, {this, &UITeam::OnDragItemEnd});
}

void UITeam::OnDisable() {
    EventMgr::RemoveEventHandler(UICardInteraction::kDragEnded, {this, &UITeam::OnDragCardEnd});
    EventMgr::RemoveEventHandler(UIItemInteraction::kDragEnded, {this, &UITeam::OnDragItemEnd});
}

// The drag is polled rather than announced. A dragged card both lights a slot and shifts the row's
// cards, while a dragged item only lights a slot, because using it moves no card.
void UITeam::OnFrame() {
    if (const GameCard* dragged = UICardInteraction::DraggedCardData()) {
        if (const UICardSlot* target = HighLightTarget(UICardInteraction::GetSlotUnderPointer())) {
            PreviewDrop(*dragged, *target);
        } else {
            // The pointer has left this row, so the shifts of the last preview are taken back.
            for (UICardSlot* slot : m_TeamSlots) slot->SetCardXPositionDelta(0);
        }
    } else if (UIItemInteraction::IsDraging()) {
        HighLightTarget(UIItemInteraction::GetSlotUnderPointer());
    }
}

void UITeam::OnDragCardEnd() {
    HighLightNone();
    for (UICardSlot* slot : m_TeamSlots) slot->ResetCardPositon();
}

UICardSlot* UITeam::HighLightTarget(UICardSlot* underPointer) {
    if (!underPointer || underPointer->m_Position != (IsMyTeam ? ECardPosition::Team1 : ECardPosition::Team2)) {
        HighLightNone();
        return nullptr;
    }
    underPointer->HighLight(true);
    return underPointer;
}

void UITeam::HighLightNone() {
    for (UICardSlot* slot : m_TeamSlots) slot->HighLight(false);
}

void UITeam::PreviewDrop(const GameCard& dragged, const UICardSlot& target) {
    const GameCard* occupant = target.CardData();
    // Nobody has to step aside for an empty slot, nor for a card with the same ProtoID.
    if (!occupant || occupant->ProtoID() == dragged.ProtoID()) return;
    // A card of the team leaves its own slot free, so that slot is the gap. A card from elsewhere
    // needs a slot that is already empty, and the search below takes the first one from the front.
    if (dragged.Position == ECardPosition::Team1) return MakeWay(dragged.Index, target.Index);

    for (const UICardSlot* slot : m_TeamSlots) {
        if (slot->IsEmpty()) return MakeWay(slot->Index, target.Index);
    }
    // The row is full and has no gap to step into, so the cards stay at home.
    for (UICardSlot* slot : m_TeamSlots) slot->ResetCardPositon();
}

// With gap 3 and target 1 the step is -1: the card of slot 2 moves to slot 3, then that of slot 1
// to slot 2, and slot 1 is free. Equal arguments move nothing. Both must be indexes of the row,
// since the loop ends only on reaching the target.
void UITeam::MakeWay(int gap, int target) {
    const int step = gap < target ? 1 : -1;
    for (int place = gap; place != target; place += step) {
        UICardSlot& mover = *At(m_TeamSlots, place + step);
        const float to = At(m_TeamSlots, place)->GetObject().LocalPosition().x;
        // The shift is relative to the mover's own slot, so it holds for any spacing and direction
        // of the slots.
        mover.SetCardXPositionDelta(to - mover.GetObject().LocalPosition().x);
    }
}

}  // namespace wm
