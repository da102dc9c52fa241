// The end of the turn, and the two offers of a reward for an ad.

#include "engine/base/format.h"
#include "foundation/data/global_consts.h"
#include "foundation/events/event_mgr.h"
#include "foundation/text/string_mgr.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "scenes/game/shop/ui_card_interaction.h"
#include "scenes/game/shop/ui_item_interaction.h"
#include "scenes/game/shop/watch_ad_dlg.h"
#include "services/ads/ad_manager.h"
#include "ui/dialogs/info_tip.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/widgets/sprite_button.h"

namespace wm {

namespace {

/// An answer of a dialog or an ad, dropped when it comes after the turn or the level has ended.
Action WhileOpen(GS_Shop& shop, Action action) {
    // The shop is tested when the answer arrives, not when the dialog opens. Callers pass actions
    // that capture a plain this, which is valid because the handle is checked before the action
    // runs.
    return [shop = Handle(&shop), action = std::move(action)] {
        if (shop && shop->TakesCommands()) action();
    };
}

bool HasCoinAdLeft(const ShopSnapshot& shop) {
    // Strictly less: with a maximum of 3, counts of 0, 1 and 2 still allow an ad.
    return shop.WatchAdAddCoinTimesThisRound < GlobalConsts::RawData().WatchAdAddCoinMaxTimesPerRound;
}

bool CanOfferCoinAd(const ShopSnapshot& shop) {
    return AdManager::IsAwardedAdValid() && HasCoinAdLeft(shop);
}

bool CanOfferLifeAd(const ShopSnapshot& shop) {
    // The offer is made on the last life only.
    return GameDataCenter::Lives == 1 && AdManager::IsAwardedAdValid() &&
           shop.WatchAdAddLifeTimesThisGame < GlobalConsts::RawData().WatchAdAddLifeMaxTimesPerGame;
}

void SayNotEnoughCoins() {
    InfoTip::AddSmall(StringMgr::Get("ui_金币不足"));
}

void SayTeamIsEmpty() {
    InfoTip::AddSmall(StringMgr::Get("ui_队伍不能为空"));
}

}  // namespace

void GS_Shop::UpdateWatchAdAddCoinBtnState() {
    m_WatchAdAddCoinBtnText->m_Text = Format("+{0}", GlobalConsts::RawData().WatchAdAddCoinCount);
    const bool offered = CanOfferCoinAd(Shown());
    SetActive(m_WatchAdAddCoinBtn, offered);
    // OnClickWatchAdAddCoinBtn disables the button for the length of an ad, so it has to be
    // enabled again when it is offered anew.
    if (offered) m_WatchAdAddCoinBtn->SetDisabled(false);
}

void GS_Shop::ShowNotEnoughCoinTipOrWatchAdDlg() {
    if (!CanOfferCoinAd(Shown())) return SayNotEnoughCoins();
    const int count = GlobalConsts::RawData().WatchAdAddCoinCount;
    // The player who turns the ad down still gets the plain tip, and so learns why the purchase
    // did not happen.
    WatchAdDlg::Show(Format(StringMgr::Get("ui_金币不足_看广告增加金币"), count), WatchAdDlg::EType::AddCoin, count,
                     WhileOpen(*this, [this] { OnClickWatchAdAddCoinBtn(); }), SayNotEnoughCoins);
}

void GS_Shop::OnClickWatchAdAddCoinBtn() {
    if (!TakesCommands()) return;
    if (!HasCoinAdLeft(Shown())) {
        return InfoTip::AddMedium(StringMgr::Get("ui_本回合看广告增加的金币次数已经达到上限提示"));
    }
    // Keeps a second click from asking for another ad. The button comes back through
    // UpdateWatchAdAddCoinBtnState, called by the second callback or when the reward's operation
    // with the new count is played.
    m_WatchAdAddCoinBtn->SetDisabled(true);
    AdManager::ShowAwardedAd(*this, WhileOpen(*this, [this] { Enqueue(GameLogic::GameCoreLogic()->WatchAdAddCoin()); }),
                             WhileOpen(*this, [this] { UpdateWatchAdAddCoinBtnState(); }));
}

void GS_Shop::OnEndTurnBtn() {
    if (!TakesCommands()) return;
    if (m_Team->IsEmpty()) return SayTeamIsEmpty();
    // Blocks a second press while the dialog is open. SendEndTurnRequest enables the button again.
    m_EndTurnBtn->m_Interactable = false;
    CanOfferLifeAd(Shown()) ? OfferLastChance() : SendEndTurnRequest();
}

// Whichever way the player answers, the turn goes on to its end: after the reward, after an ad
// without one, or on declining. The reward's operations are queued half a second before the
// request, so they are played ahead of those of the round's end.
void GS_Shop::OfferLastChance() {
    const Action endTurn = WhileOpen(*this, [this] { SendEndTurnRequest(); });
    const Action reward = WhileOpen(*this, [this, endTurn] {
        Enqueue(GameLogic::GameCoreLogic()->WatchAdAddLife());
        EventMgr::DelayAction(*this, endTurn, 0.5f);
    });
    const int count = GlobalConsts::RawData().WatchAdAddLifeCount;
    // The lambda outlives this call, so it copies reward and endTurn instead of referring to them.
    WatchAdDlg::Show(Format(StringMgr::Get("ui_最后机会看广告加命提示"), count), WatchAdDlg::EType::AddLife, count,
                     WhileOpen(*this, [=, this] { AdManager::ShowAwardedAd(*this, reward, endTurn); }), endTurn);
}

void GS_Shop::SendEndTurnRequest() {
    if (!TakesCommands()) return;
    // Enabled before the checks below, because they can return without ending the turn and the
    // player must be able to press again.
    m_EndTurnBtn->m_Interactable = true;
    if (Shown().Coin > 3) {
        // With 4 coins or more the hint about unspent coins comes first and the turn stays open.
        // Once it can no longer be shown, the next press goes through.
        if (UIGuideMgr::CanShowGuide("金币花费提示")) return UIGuideMgr::ShowGuide("金币花费提示");
        if (m_Team->IsEmpty()) return SayTeamIsEmpty();
    }

    const ShopOperationsPtr operations = GameLogic::GameCoreLogic()->EndRound();
    mOpen = false;
    UICardInteraction::EnableDrag = false;
    UIItemInteraction::EnableDrag = false;
    m_RefreshBtn->m_Interactable = false;
    Enqueue(operations);
    // Has to be the last record, because the playback stops for good after it.
    ShopOperation& enterBattle = CacheOperationQueue.Record(EType::进入战斗);
    // Gives the player time to see what the end of the round did. If it did nothing, there is
    // nothing to wait for.
    if (operations && operations->Count() > 0) enterBattle.AddExtraParam("delay", Value(0.8f));
}

}  // namespace wm
