/*
 * Turns a drag of a card into a command for the shop. TakeHold remembers the card under the
 * pointer in mSrcCard, MayDrag decides whether it can be lifted, and EndDragCard puts it back and
 * passes it to DropOffer or DropTeamCard. These two ask GS_Shop to act and hide the view on
 * success. Their result settles who announces the end of the drag: true leaves kDragEnded to the
 * shop's playback, false has it fired at once.
 */
#include "scenes/game/shop/ui_card_interaction.h"

#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/playback/presentation.h"
#include "scenes/game/shop/gs_shop.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(UICardInteraction, DragInteraction, m_DragingCardRoot, m_CardSpriteRenderer);

const GameCard* UICardInteraction::DraggedCardData() {
    return IsDraging() && DragingCard() ? DragingCard()->CardData.get() : nullptr;
}

UICardSlot* UICardInteraction::GetSlotUnderPointer() {
    const Object* slot = mInstance ? Pick("CardSlot") : nullptr;
    return slot ? slot->Get<UICardSlot>() : nullptr;
}

DragInteraction::Grip UICardInteraction::TakeHold() {
    Object* view = Pick("Card");
    mSrcCard = view ? view->Get<UICard>() : nullptr;
    // Must come before ShownID, which reads the card's data without a test. An empty grip means
    // that there is nothing to hold.
    if (!mSrcCard || !mSrcCard->CardData) return {};
    return {view, mSrcCard->m_CardImage, ShownID()};
}

bool UICardInteraction::MayDrag() const {
    // Relies on TakeHold having found a card with data.
    const ECardPosition position = mSrcCard->CardData->Position;
    return EnableDrag && GameLogic::GameCoreLogic() && GameLogic::Instance->IsInShop() &&
           (position == ECardPosition::Shop || position == ECardPosition::Team1);
}

void UICardInteraction::ShowTip() const {
    UITip::QueuedTip tip = mSrcCard->Tip();
    tip.Price = mSrcCard->Price();
    tip.SubText = UITip::GetWornBuffText(mSrcCard->CardData.get());
    UITip::Show(std::move(tip));
}

void UICardInteraction::EndDragCard(bool dropped) {
    PutBack(*m_DragingCardRoot);
    // Cleared before any command runs, so DragingCard no longer reports this card to code that the
    // drop sets off.
    UICard* view = std::exchange(mSrcCard, nullptr);
    const UICardSlot* slot = GetSlotUnderPointer();
    // A slot outside the team counts as no slot, so the drop handlers go on to test the freeze and
    // sell buttons.
    if (slot && slot->m_Position != ECardPosition::Team1) slot = nullptr;

    // A drag that was broken off gives no command, and its end is announced at once.
    const bool playbackEndsIt = dropped && (view->IsShopCard() ? DropOffer(*view, slot) : DropTeamCard(*view, slot));
    if (!playbackEndsIt) EventMgr::FireEvent(kDragEnded);
    SoundMgr::VibratePop();
}

// A view that is hidden after its command comes back, or goes, when the command's operations are played.

bool UICardInteraction::DropOffer(UICard& view, const UICardSlot* teamSlot) {
    const GameCard& card = *view.CardData;
    if (teamSlot) {
        if (!m_GSShop->CanBuyCard(card.Index, teamSlot->Index)) return false;
        if (m_GSShop->BuyCard(card.Index, teamSlot->Index)) {
            SetActive(&view, false);
            Playback::ShowEffect("GouMai", teamSlot->GetObject().Position());
        }
        // True even if the purchase was refused, because BuyCard records the end of the drag in
        // both cases.
        return true;
    }
    if (IsOnFreezeButton && m_GSShop->FreezeShopCard(card.Index)) {
        SetActive(&view, false);
        Playback::ShowEffect("DongJie", view.GetObject().Position());
        // The flag still has its old value, since the command has only queued the change. A card
        // marked as frozen is therefore being unfrozen.
        SoundMgr::PlaySoundEffect(card.Freezed ? "Unfreeze" : "Freeze");
    }
    return false;
}

bool UICardInteraction::DropTeamCard(UICard& view, const UICardSlot* teamSlot) {
    const GameCard& card = *view.CardData;
    if (teamSlot) {
        if (teamSlot->Index == card.Index) return false;
        // Only a merge is held back by the level limit: two different cards at their maximum level
        // can still change places.
        const bool merges = teamSlot->CardData() && teamSlot->CardData()->ProtoID() == card.ProtoID();
        if (merges && !m_GSShop->CanMergeCard(card.Index, teamSlot->Index)) return false;
        if (m_GSShop->MoveTeamCard(card.Index, teamSlot->Index)) SetActive(&view, false);
        return true;
    }
    if (!IsOnSellButton || !m_GSShop->SellTeamCard(card.Index)) return false;
    SetActive(&view, false);
    Playback::ShowEffect("ChuShou", view.GetObject().Position());
    return true;
}

}  // namespace wm
