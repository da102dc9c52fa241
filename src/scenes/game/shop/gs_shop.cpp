// Entering the shop, its offers' views and its counters.

#include "scenes/game/shop/gs_shop.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/data/global_consts.h"
#include "foundation/events/event_mgr.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/ui_card_interaction.h"
#include "scenes/game/shop/ui_item_interaction.h"
#include "scenes/game/shop/ui_shop_team_score.h"
#include "scenes/game/ui_game_menu.h"
#include "scenes/game/views/by_index.h"
#include "scenes/game/views/projectile.h"
#include "services/ads/ad_manager.h"
#include "ui/effects/fly_text.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/motion/attention_animator.h"
#include "ui/sound/sound_mgr.h"
#include "ui/widgets/sprite_button.h"

namespace wm {

WM_COMPONENT(GS_Shop, LogicStateBase, m_Team, m_ShopCardSlots, m_ShopItemSlots, m_ShopCardPrefab, m_ItemPrefab,
             m_ProjectilePrefab, m_RaceEffectPrefab, m_ShopLevelUpPanel, m_ShopLevelUpPanel_LevelImage,
             m_ShopLevelUpPanelCanvasGroup, m_ShopPanel_ShopStageImage, m_TrophyNum, m_LifeNum, m_RoundNum, m_CoinNum,
             m_RefreshBtn, m_EndTurnBtn, m_WatchAdAddCoinBtn, m_WatchAdAddCoinBtnText, OnRefreshShopBtn, OnEndTurnBtn,
             OnClickMenuBtn, OnClickWatchAdAddCoinBtn);

namespace {

void ShowGuideOfRound(int round) {
    static constexpr std::pair<int, const char*> kGuides[] = {{1, "第一次进入商店欢迎"},
                                                              {2, "第二回合信息"},
                                                              {4, "第四回合信息"},
                                                              {5, "刷新功能的提示"},
                                                              {6, "调整队伍站位的提示"}};
    for (const auto& [guideRound, name] : kGuides) {
        if (guideRound == round) UIGuideMgr::ShowGuide(name);
    }
}

}  // namespace

// The prefabs are only templates to clone from, so they are hidden themselves; `PrepareThrow`, for
// one, activates its clone explicitly.
void GS_Shop::OnCreate() {
    SetActive(m_ShopCardPrefab, false);
    SetActive(m_ItemPrefab, false);
    SetActive(m_ProjectilePrefab, false);
    SetActive(m_ShopLevelUpPanel, false);
}

void GS_Shop::OnEnable() {
    EventMgr::AddEventHandler(UICardInteraction::kDragEnded, {this, &GS_Shop::OnDragCardEnd});
    UICardInteraction::EnableDrag = true;
    UIItemInteraction::EnableDrag = true;
}

void GS_Shop::OnDisable() {
    EventMgr::RemoveEventHandler(UICardInteraction::kDragEnded, {this, &GS_Shop::OnDragCardEnd});
}

// Fills the blackboard first, then the views, then starts the playback. Without a param the
// blackboard must already hold the shop; a param of another type makes `any_cast` throw.
void GS_Shop::OnStateEnter(const std::any& param) {
    m_EndTurnBtn->m_Interactable = true;
    ShopOperations.Clear();
    CacheOperationQueue.Clear();
    if (param.has_value()) {
        const auto& round = std::any_cast<const StartRoundResult&>(param);
        GameDataCenter::GameRound = round.GameRound;
        GameDataCenter::ShopData = round.StartShopSnapshot;
        ShopOperations.Add(round.ShopOperations->ToArray());
    }
    // Returning here leaves `mOpen` false, so `TakesCommands` refuses everything and no playback
    // starts.
    if (!GameDataCenter::ShopData) return Log::Error("GS_Shop.OnStateEnter,商店数据为空");

    // Must precede `UpdateCoin`, which keeps the refresh button disabled while the shop is not
    // open.
    mOpen = true;
    m_Team->IsMyTeam = true;
    LoadShopCards();
    LoadShopItems();
    m_Team->LoadCards();
    m_ShopPanel_ShopStageImage->m_Sprite = StageSprite(Shown().ShopLevel);
    ShowStanding();
    UpdateCoin();
    UpdateWatchAdAddCoinBtnState();
    // Started after the views are loaded, because the queued operations change what those show.
    StartRoutine(ShopDataEventProcess());
    ShowGuideOfRound(GameDataCenter::GameRound);
    // `ReloadShopCard` has already counted the score, but before `m_Team->LoadCards()` ran, so it
    // is counted again with the new team.
    UpdateTeamScoreDisplay();
    GameLogic::Instance->CheckAndPreloadInterstialAd();
    AdManager::ReloadAwardedAd();
}

void GS_Shop::OnStateExit(const std::any&) {
    StopAllRoutines();
    ShopOperations.Clear();
    CacheOperationQueue.Clear();
    mOpen = false;
    // The stopped routines can no longer tidy up after themselves. Left true, this flag would keep
    // `IsPlaybackDrained` false; likewise a pulse cut short would leave the coin label enlarged,
    // hence the scale reset.
    mPresenting = false;
    m_CoinNum->GetObject().SetLocalScale(1);
}

bool GS_Shop::TakesCommands() const {
    return mOpen && GameLogic::GameCoreLogic();
}

bool GS_Shop::IsPlaybackDrained() const {
    return !mPresenting && ShopOperations.Count() == 0 && CacheOperationQueue.Count() == 0;
}

ShopSnapshot& GS_Shop::Shown() {
    if (!GameDataCenter::ShopData) throw Error("There is no shop to show");
    return *GameDataCenter::ShopData;
}

UICard* GS_Shop::OfferedCard(int index) const {
    return InRange(m_ShopCardSlots, index) ? At(m_ShopCardSlots, index)->Card.Get() : nullptr;
}

UIItem* GS_Shop::OfferedItem(int index) const {
    return InRange(m_ShopItemSlots, index) ? At(m_ShopItemSlots, index)->Item.Get() : nullptr;
}

void GS_Shop::LoadShopCards() {
    for (int i = 0; i < Count(m_ShopCardSlots); ++i) {
        ReloadShopCard(i);
        // Only offers that are not frozen play the landing; a frozen one just appears. An empty
        // slot yields null and is passed over.
        if (UICard* offer = OfferedCard(i); offer && !offer->CardData->Freezed) offer->PlayLandAnimation();
    }
}

void GS_Shop::LoadShopItems() {
    for (int i = 0; i < Count(m_ShopItemSlots); ++i) {
        ReloadShopItem(i);
        if (UIItem* offer = OfferedItem(i); offer && !offer->ItemData->Freezed) offer->PlayLandAnimation();
    }
}

void GS_Shop::ReloadShopCard(int index) {
    if (!InRange(m_ShopCardSlots, index)) return Log::Error(Concat("GS_Shop.ReloadCard,参数index越界:", index));
    const CardPtr card = ByIndex::Find(Shown().ShopCardList, index);
    At(m_ShopCardSlots, index)->Show(card, *m_ShopCardPrefab, Concat("ShopCard_", index));
    UpdateTeamScoreDisplay();
}

void GS_Shop::ReloadShopItem(int index) {
    if (!InRange(m_ShopItemSlots, index)) return Log::Error(Concat("GS_Shop.ReloadShopItem,参数index越界:", index));
    At(m_ShopItemSlots, index)->Show(ByIndex::Find(Shown().ShopItemList, index), *m_ItemPrefab);
}

void GS_Shop::ShowStanding() {
    m_RoundNum->m_Text = ToText(GameDataCenter::GameRound);
    m_TrophyNum->m_Text = Format("{0}/{1}", GameDataCenter::WinCount, GlobalConsts::RawData().PveMaxWinCount);
    m_LifeNum->m_Text = ToText(GameDataCenter::Lives);
}

void GS_Shop::UpdateCoin() {
    const int coins = Shown().Coin;
    std::string& text = m_CoinNum->m_Text;
    // The first fill and an unchanged count are written at once. Otherwise the label keeps the old
    // number until `PulseCoins` reaches its peak: with "10" shown and 7 coins left, the pulse
    // starts and the 7 appears midway.
    if (text.empty() || text == ToText(coins)) {
        text = ToText(coins);
    } else {
        StartRoutine(PulseCoins());
        Object& adButton = m_WatchAdAddCoinBtn->GetObject();
        auto* attention = adButton.Get<AttentionAnimator>();
        // The ad button draws attention only when the count has just changed to 2 or less and the
        // button is visible.
        if (coins <= 2 && adButton.IsActive() && attention) {
            attention->ResetAllAnimations();  // Restarted in mid-swing, it would stay tilted for good.
            attention->StartAnimation();
        }
    }
    m_RefreshBtn->m_Interactable = mOpen && coins >= GlobalConsts::RefreshPrice();
}

// Grows the label by 5 per second until it passes 1.3, swaps the number, and shrinks it by 8 per
// second. At 60 frames a second the scale goes 1.083, 1.167, 1.25, 1.333, then 1.2, 1.067 and 1.
Routine GS_Shop::PulseCoins() {
    float scale = 1;
    for (; scale <= 1.3f; co_await NextFrame()) {
        scale += 5 * Time::Delta();
        m_CoinNum->GetObject().SetLocalScale(scale);
    }
    // The count of this moment: it may have changed again since the pulse began.
    m_CoinNum->m_Text = ToText(Shown().Coin);
    for (; scale >= 1; co_await NextFrame()) {
        scale -= 8 * Time::Delta();
        // The last step usually overshoots, here to 0.933, so the clamp makes the label end at
        // exactly 1.
        m_CoinNum->GetObject().SetLocalScale(std::max(scale, 1.0f));
    }
}

// Adds up the cards that the team's slots show, not the rules' state, so during playback the score
// keeps pace with the screen. Empty slots add nothing.
void GS_Shop::UpdateTeamScoreDisplay() {
    int score = 0;
    for (const UICardSlot* slot : m_Team->m_TeamSlots) {
        if (const GameCard* card = slot->CardData()) score += card->Score();
    }
    UIShopTeamScore::SetScore(score, false);
}

void GS_Shop::OnFrame() {
    const bool dragging = UICardInteraction::IsDraging();
    const UICardSlot* underPointer = dragging ? UICardInteraction::GetSlotUnderPointer() : nullptr;
    for (UICardSlot* slot : m_ShopCardSlots) {
        // Of the offers' slots only the one that the dragged card came from lights up, and only
        // while the pointer is over it. Since every slot is set each frame, the light goes out by
        // itself when the drag ends.
        slot->HighLight(slot == underPointer && slot->Card == UICardInteraction::DragingCard());
    }
}

// Handles `kDragEnded`. The team's slots are cleared here because `OnFrame` refreshes only the
// shop's.
void GS_Shop::OnDragCardEnd() {
    for (UICardSlot* slot : m_Team->m_TeamSlots) slot->HighLight(false);
    SoundMgr::PlaySoundEffect("DragEnd");
}

void GS_Shop::OnClickMenuBtn() {
    UIGameMenu::Show();
}

}  // namespace wm
