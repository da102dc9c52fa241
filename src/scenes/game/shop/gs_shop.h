#pragma once

#include <vector>

#include "engine/canvas/button.h"
#include "engine/canvas/canvas_group.h"
#include "foundation/logic_state_machine.h"
#include "rules/results.h"
#include "scenes/game/shop/ui_item.h"
#include "scenes/game/views/ui_team.h"

namespace wm {

class FlyText;
class Projectile;
class SpriteButton;

/// The state "Shop". Each of the player's commands is one request to the rules, which answer at once; the operations
/// that come back wait in a queue and are played back in order, and only that playback changes the blackboard and the
/// views. So the screen may lag behind the rules: the checks here go by what is shown, and the rules have the last
/// word.
class GS_Shop : public LogicStateBase {
public:
    /// `param` is empty on the level's first entry, and later the StartRoundResult of the new round.
    void OnStateEnter(const std::any& param) override;
    void OnStateExit(const std::any& param) override;

    /// From the entry until the turn has been ended or the level left.
    bool TakesCommands() const;
    /// Whether everything that the rules have told has been played.
    bool IsPlaybackDrained() const;

    void LoadShopCards();
    void LoadShopItems();
    void ReloadShopCard(int index);
    void ReloadShopItem(int index);
    void UpdateCoin();
    void UpdateTeamScoreDisplay();
    void OnDragCardEnd();
    void OnClickMenuBtn();

    // gs_shop_commands.cpp. A check tells the player why not; a command says whether the rules accepted it.

    bool CanBuyCard(int shopIndex, int teamIndex);
    bool BuyCard(int shopIndex, int teamIndex);
    bool CanMergeCard(int targetTeamIndex, int curTeamIndex) const;
    bool MoveTeamCard(int fromIndex, int toIndex);
    bool SellTeamCard(int teamIndex);
    bool FreezeShopCard(int index);
    bool CanBuyItem(int shopIndex, int teamIndex);
    bool BuyItem(int shopIndex, int teamIndex);
    bool FreezeShopItem(int index);
    void OnRefreshShopBtn();

    void DebugAddCoin(int count);
    void DebugChangeLifeCount(int deltaCount);
    void DebugChangeWinCount(int deltaCount);

    // gs_shop_turn_end.cpp

    void UpdateWatchAdAddCoinBtnState();
    void ShowNotEnoughCoinTipOrWatchAdDlg();
    void OnClickWatchAdAddCoinBtn();
    void OnEndTurnBtn();
    void SendEndTurnRequest();

    wm::ShopOperations ShopOperations;       ///< Being played.
    wm::ShopOperations CacheOperationQueue;  ///< Waiting until those are through.

    Handle<UITeam> m_Team;
    std::vector<Handle<UICardSlot>> m_ShopCardSlots;
    std::vector<Handle<UIItemSlot>> m_ShopItemSlots;
    Handle<UICard> m_ShopCardPrefab;
    Handle<UIItem> m_ItemPrefab;
    Handle<Projectile> m_ProjectilePrefab;
    Handle<FlyText> m_RaceEffectPrefab;
    Handle<Object> m_ShopLevelUpPanel;
    Handle<Image> m_ShopLevelUpPanel_LevelImage;
    Handle<CanvasGroup> m_ShopLevelUpPanelCanvasGroup;
    Handle<SpriteRenderer> m_ShopPanel_ShopStageImage;
    Handle<Label> m_TrophyNum;
    Handle<Label> m_LifeNum;
    Handle<Label> m_RoundNum;
    Handle<Label> m_CoinNum;
    Handle<Button> m_RefreshBtn;
    Handle<Button> m_EndTurnBtn;
    Handle<SpriteButton> m_WatchAdAddCoinBtn;
    Handle<Label> m_WatchAdAddCoinBtnText;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    using EType = EShopOperationType;
    using Operation = const ShopOperation&;  ///< The playback loop holds it for as long as its presenter runs.
    using OperationGroup = std::vector<wm::ShopOperations::OperationPtr>;

    /// The shop as it is shown. An Error once the level has been left.
    static ShopSnapshot& Shown();
    /// Null for an empty slot and for one outside the row.
    UICard* OfferedCard(int index) const;
    UIItem* OfferedItem(int index) const;
    void ShowStanding();
    Routine PulseCoins();

    /// Queues what a request answered; null is nothing.
    void Enqueue(const ShopOperationsPtr& operations);
    /// Queues the operations of an accepted drop and the end of its drag.
    bool FinishDrop(bool accepted, const ShopOperationsPtr& operations);
    void OfferLastChance();

    // gs_shop_playback.cpp

    Routine ShopDataEventProcess();
    Routine Present(wm::ShopOperations::OperationPtr operation);
    OperationGroup GetFollowingSameOperations(const wm::ShopOperations::OperationPtr& operation);
    Routine EnterBattle(Operation operation);
    void _UpdateCardProcess(Operation operation);
    void UpdateTeamCard(Operation operation, const CardPtr& card);
    void _UpdateItemProcess(Operation operation);
    void _UpdateHpAndAtkProcess(const OperationGroup& group);
    /// Returns the projectile that will show the change, if it is thrown.
    Projectile* ChangeHpOrAtk(Operation operation);
    void _FaintProcess(Operation operation);
    void ChangeCardSkill(Operation operation);
    void FreezeShopCardProcess(Operation operation);
    void FreezeShopItemProcess(Operation operation);
    void ChangeCoin(Operation operation);
    void ChangeCardPrice(Operation operation);
    void ChangeItemPrice(Operation operation);
    void SetBuff(Operation operation);
    void RemoveBuff(Operation operation);
    void UpdateWatchAdAddCoinTimes(Operation operation);
    void UpdateWatchAdAddLifeTimes(Operation operation);
    /// The scene's copy of the offer or team card that the operation names; null when there is none.
    CardPtr CardOf(Operation operation) const;
    void ReloadCardOf(Operation operation);

    // gs_shop_presenters.cpp

    Routine _TriggerCardSkillProcess(Operation operation);
    Routine _TriggerItemEffectProcess(Operation operation);
    Routine _TriggerBuffProcess(Operation operation);
    Routine _ShopLevelUp(Operation operation);
    Routine FadeLevelUpPanel(float to);
    Routine FlipLevelImage(int level);
    Routine UpdateGameLife(Operation operation);
    Routine _TriggerRaceEffectProcess(Operation operation);

    bool mOpen = false;
    bool mPresenting = false;
};

}  // namespace wm
