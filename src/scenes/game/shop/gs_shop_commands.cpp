// What the player can ask for in the shop, and the checks that come first.

#include "foundation/data/global_consts.h"
#include "foundation/text/string_mgr.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "ui/dialogs/info_tip.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

namespace {

GameCoreLogic& Rules() {
    return *GameLogic::GameCoreLogic();
}

// Returns false so that a check can explain itself and fail in one expression. In "condition ||
// Refuse(...)" the tip and the vibration come only when the condition is false.
bool Refuse(std::string_view reason) {
    InfoTip::AddSmall(StringMgr::Get(reason));
    SoundMgr::VibrateNope();
    return false;
}

}  // namespace

// Nothing on screen changes here: the operations wait in CacheOperationQueue until
// ShopDataEventProcess gets to them. Null is accepted and adds nothing, so callers can hand on a
// result without testing it.
void GS_Shop::Enqueue(const ShopOperationsPtr& operations) {
    if (operations) CacheOperationQueue.Add(operations->ToArray());
}

// The end of the drag is recorded behind the command's own operations, so it is played after them.
// It is recorded for a refused command as well, because the drop handler that called leaves the
// end of the drag to the playback.
bool GS_Shop::FinishDrop(bool accepted, const ShopOperationsPtr& operations) {
    if (accepted) Enqueue(operations);
    CacheOperationQueue.Record(EType::结束拖拽);
    return accepted;
}

// The price is checked before the target, so a player who is short of coins hears about that
// first, whatever the slot holds.
bool GS_Shop::CanBuyCard(int shopIndex, int teamIndex) {
    if (!TakesCommands()) return false;
    const UICard* offer = OfferedCard(shopIndex);
    if (!offer || !offer->CardData) return Refuse("ui_无效操作");
    if (Shown().Coin < offer->Price()) {
        ShowNotEnoughCoinTipOrWatchAdDlg();
        SoundMgr::VibrateNope();
        return false;
    }
    const UICard* occupant = m_Team->GetCard(teamIndex);
    // With no card at the index there is nothing to merge with or to push aside, so the team's
    // size need not be checked.
    if (!occupant) return true;
    // The same proto means a merge, which takes no extra slot. That is why this returns before the
    // check for a full team, and why a card at its maximum level is the one obstacle.
    if (occupant->CardProto() == offer->CardProto()) return !occupant->IsMaxLevel() || Refuse("ui_已经达到最大等级");
    // A different card in the slot is no obstacle while the team has room elsewhere: with 5 slots,
    // 4 cards pass and 5 are refused.
    return m_Team->CardCount() < m_Team->SlotCount() || Refuse("ui_队伍已满");
}

bool GS_Shop::BuyCard(int shopIndex, int teamIndex) {
    if (!TakesCommands()) return false;
    // Starts as a failure, so the purchase counts as done only if the rules write Success.
    auto result = Shop::EBuyCardResult::UnknownError;
    const ShopOperationsPtr operations = Rules().BuyCard(shopIndex, teamIndex, result);
    const bool bought = result == Shop::EBuyCardResult::Success;
    // The team still shows its state from before the purchase, since the new card arrives with
    // operations that are queued one line later. An empty team therefore means that this is the
    // first card.
    if (bought && GameDataCenter::GameRound == 1 && m_Team->IsEmpty()) UIGuideMgr::ShowGuide("拥有第一个角色");
    return FinishDrop(bought, operations);
}

// Both ends of the merge are checked, and an index without a card passes.
bool GS_Shop::CanMergeCard(int targetTeamIndex, int curTeamIndex) const {
    for (const int index : {targetTeamIndex, curTeamIndex}) {
        const UICard* card = m_Team->GetCard(index);
        if (card && card->IsMaxLevel()) return Refuse("ui_已经达到最大等级");
    }
    return true;
}

bool GS_Shop::MoveTeamCard(int fromIndex, int toIndex) {
    if (!TakesCommands() || fromIndex == toIndex || !m_Team->GetCard(fromIndex)) return false;
    auto result = Shop::EMoveTeamCardResult::UnknownError;
    const ShopOperationsPtr operations = Rules().TeamCardMove(fromIndex, toIndex, result);
    return FinishDrop(result == Shop::EMoveTeamCardResult::Success, operations);
}

bool GS_Shop::SellTeamCard(int teamIndex) {
    if (!TakesCommands() || !m_Team->GetCard(teamIndex)) return false;
    const SellCardResult sale = Rules().SellCard(teamIndex);
    // A sale that fails queues nothing, not even the end of the drag. The false returned below
    // tells DropTeamCard's caller to end it directly.
    if (sale.IsSuccess) return FinishDrop(true, sale.ShopOperations);
    InfoTip::AddSmall(StringMgr::Get("ui_无法出售"));
    return false;
}

bool GS_Shop::FreezeShopCard(int index) {
    const UICard* offer = OfferedCard(index);
    if (!TakesCommands() || !offer) return false;
    // Asks for the opposite of what is shown, so the same gesture freezes and unfreezes. The shown
    // flag changes later, in FreezeShopCardProcess.
    const FreezeCardResult result = Rules().FreezeShopCard(index, !offer->CardData->Freezed);
    if (result.IsSuccess) Enqueue(result.ShopOperations);
    return result.IsSuccess;
}

bool GS_Shop::FreezeShopItem(int index) {
    const UIItem* offer = OfferedItem(index);
    if (!TakesCommands() || !offer) return false;
    const FreezeItemResult result = Rules().FreezeShopItem(index, !offer->ItemData->Freezed);
    if (result.IsSuccess) Enqueue(result.ShopOperations);
    return result.IsSuccess;
}

bool GS_Shop::CanBuyItem(int shopIndex, int teamIndex) {
    const UIItem* offer = OfferedItem(shopIndex);
    if (!TakesCommands() || !offer) return false;
    if (Shown().Coin < offer->Price()) {
        ShowNotEnoughCoinTipOrWatchAdDlg();
        return false;
    }
    const UICardSlot* slot = m_Team->GetSlot(teamIndex);
    if (!slot || slot->m_Position != ECardPosition::Team1) return false;
    // An item that needs no target may be dropped on an empty team slot; the others need a card
    // there.
    if (offer->NeedNoTarget() || !slot->IsEmpty()) return true;
    InfoTip::AddSmall(StringMgr::Get("ui_需要拖到目标卡牌上"));
    return false;
}

bool GS_Shop::BuyItem(int shopIndex, int teamIndex) {
    if (!TakesCommands()) return false;
    auto result = Shop::EBuyItemResult::UnknownError;
    const ShopOperationsPtr operations = Rules().BuyItem(shopIndex, teamIndex, result);
    if (result != Shop::EBuyItemResult::Success) return false;
    // No 结束拖拽 is recorded as in BuyCard, because that operation fires the event for the end of a
    // card drag.
    Enqueue(operations);
    return true;
}

void GS_Shop::OnRefreshShopBtn() {
    // The new stock replaces the whole snapshot, which operations still to be played are about.
    if (!TakesCommands() || !IsPlaybackDrained()) return;
    if (Shown().Coin < GlobalConsts::RefreshPrice()) return ShowNotEnoughCoinTipOrWatchAdDlg();

    RefreshShopResult result = Rules().RefreshShop();
    if (!result.IsSuccess) return;
    // The snapshot goes in before the operations are queued, so they are played on the new stock.
    // Moving it out leaves result.ShopOperations intact for the last line.
    GameDataCenter::ShopData = std::move(result.RefreshShopSnapshot);
    LoadShopCards();
    LoadShopItems();
    UpdateCoin();
    Enqueue(result.ShopOperations);
}

void GS_Shop::DebugAddCoin(int count) {
    if (!TakesCommands()) return;
    // The rules return the new total, not the change, so it is assigned. It bypasses the queue and
    // shows at once.
    Shown().Coin = Rules().DebugAddCoin(count);
    UpdateCoin();
}

void GS_Shop::DebugChangeLifeCount(int deltaCount) {
    if (!TakesCommands()) return;
    GameDataCenter::Lives = Rules().DebugChangeLifeCount(deltaCount);
    ShowStanding();
}

void GS_Shop::DebugChangeWinCount(int deltaCount) {
    if (!TakesCommands()) return;
    GameDataCenter::WinCount = Rules().DebugChangeWinCount(deltaCount);
    ShowStanding();
}

}  // namespace wm
