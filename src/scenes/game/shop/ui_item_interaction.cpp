/*
 * Turns the drag of a food into a purchase or a freeze. `TakeHold` remembers the food under the
 * pointer, and `EndDragItem` lets go of it, tells the listeners and passes a real drop on to
 * `Drop`, which asks the shop. Only a command that the shop accepts hides the view and plays an
 * effect.
 */
#include "scenes/game/shop/ui_item_interaction.h"

#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/playback/presentation.h"
#include "scenes/game/shop/gs_shop.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(UIItemInteraction, DragInteraction, m_DragingItemRoot, m_ItemSpriteRenderer);

namespace {

/// The view comes back, or goes, when the command's operations are played.
void ShowAccepted(const UIItem& view, const std::string& effect, ObjectRef place, std::string_view sound) {
    SetActive(&view, false);
    Playback::ShowEffect(effect, Playback::Over(place));
    SoundMgr::PlaySoundEffect(sound);
    SoundMgr::VibratePop();
}

}  // namespace

DragInteraction::Grip UIItemInteraction::TakeHold() {
    Object* view = Pick("Item");
    // Set before `ShownID` is called below, since that reads the ID through it.
    mSrcItem = view ? view->Get<UIItem>() : nullptr;
    if (!mSrcItem || !mSrcItem->ItemData) return {};
    return {view, mSrcItem->m_ItemImage, ShownID()};
}

bool UIItemInteraction::MayDrag() const {
    return EnableDrag && GameLogic::GameCoreLogic();
}

void UIItemInteraction::ShowTip() const {
    UITip::QueuedTip tip = mSrcItem->Tip();
    tip.Price = mSrcItem->Price();
    UITip::Show(std::move(tip));
}

void UIItemInteraction::EndDragItem(bool dropped) {
    PutBack(*m_DragingItemRoot);
    // Cleared before the event, so that listeners already find `DragingItem` null; the local
    // pointer still serves the drop.
    UIItem* view = std::exchange(mSrcItem, nullptr);
    EventMgr::FireEvent(kDragEnded);
    if (dropped) Drop(*view);
}

void UIItemInteraction::Drop(UIItem& view) {
    const GameItem& item = *view.ItemData;
    const UICardSlot* slot = GetSlotUnderPointer();
    // A `Team1` slot under the pointer wins over the freeze icon, whose flag is read only without
    // one.
    if (slot && slot->m_Position == ECardPosition::Team1) {
        if (m_GSShop->CanBuyItem(item.Index, slot->Index) && m_GSShop->BuyItem(item.Index, slot->Index)) {
            ShowAccepted(view, "HeCheng", *slot, "EatFood");
        }
    } else if (!IsOnFreezeButton) {
        SoundMgr::VibrateNope();
    } else if (m_GSShop->FreezeShopItem(item.Index)) {
        ShowAccepted(view, "DongJie", view, item.Freezed ? "Unfreeze" : "Freeze");
    }
}

}  // namespace wm
