// The loop that plays the rules' operations back, and those that take no time.

#include "engine/base/format.h"
#include "foundation/events/event_mgr.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/playback/operations.h"
#include "scenes/game/playback/presentation.h"
#include "scenes/game/shop/gs_shop.h"
#include "scenes/game/shop/ui_card_interaction.h"
#include "scenes/game/views/by_index.h"
#include "ui/effects/effect_creator.h"
#include "ui/guide/ui_guide_mgr.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

using namespace Playback;

namespace {

// This and the next test are not opposites: an operation with some other StartPos fails both, and
// the handlers below must deal with that case.
bool IsAboutTeam(const ShopOperation& operation) {
    return operation.StartPos == ECardPosition::Team1;
}

bool IsAboutOffer(const ShopOperation& operation) {
    return operation.StartPos == ECardPosition::Shop;
}

}  // namespace

// Runs as one long coroutine over two queues. Commands add to CacheOperationQueue at any time, and
// this loop drains ShopOperations, taking the next batch over when the current one is used up.
// Operations thus keep the order in which they were asked for, and a command given during playback
// waits its turn.
Routine GS_Shop::ShopDataEventProcess() {
    for (;;) {
        if (ShopOperations.Count() == 0) {
            // Lowered before the wait, so the flag is false for as long as the loop has nothing to
            // play and true from the first operation of a batch to the end of its last.
            mPresenting = false;
            while (CacheOperationQueue.Count() == 0) co_await NextFrame();
            // Copying and clearing happen without a suspension between them, so no command can add
            // an operation that would be cleared unplayed.
            ShopOperations.Add(CacheOperationQueue.ToArray());
            CacheOperationQueue.Clear();
        }
        mPresenting = true;
        const auto operation = ShopOperations.Get();
        Log::Info("处理操作：" + EnumName(operation->OprType));
        co_await SkipIfFaulty(Present(operation));
        // Tested after Present has finished, so the delay before the battle has already passed.
        // The coroutine ends here, and whatever is still queued is not played.
        if (operation->OprType == EType::进入战斗) {
            GameLogic::Instance->ChangeState(GameLogic::kBattle);
            co_return;
        }
    }
}

// The pointer is taken by value, so the coroutine keeps its own copy while it is suspended and the
// reference made from it stays valid. Cases with co_await hold up the operations behind them; the
// others finish within the same step.
Routine GS_Shop::Present(wm::ShopOperations::OperationPtr operation) {
    const ShopOperation& op = *operation;
    // clang-format off
    switch (op.OprType) {
        case EType::更新卡牌: _UpdateCardProcess(op); break;
        case EType::调整生命值:
        case EType::调整攻击力: _UpdateHpAndAtkProcess(GetFollowingSameOperations(operation)); break;
        case EType::晕厥: _FaintProcess(op); break;
        case EType::更换技能: ChangeCardSkill(op); break;
        case EType::冻结卡牌: FreezeShopCardProcess(op); break;
        case EType::冻结道具: FreezeShopItemProcess(op); break;
        case EType::调整金币: ChangeCoin(op); break;
        case EType::调整道具价格: ChangeItemPrice(op); break;
        case EType::调整卡牌价格: ChangeCardPrice(op); break;
        case EType::更新道具: _UpdateItemProcess(op); break;
        case EType::触发卡牌技能: co_await _TriggerCardSkillProcess(op); break;
        case EType::触发道具效果: co_await _TriggerItemEffectProcess(op); break;
        case EType::设定Buff: SetBuff(op); break;
        case EType::移除Buff: RemoveBuff(op); break;
        case EType::触发Buff: co_await _TriggerBuffProcess(op); break;
        case EType::商店升级: co_await _ShopLevelUp(op); break;
        case EType::延时: co_await Seconds(Param<float>(op, "time")); break;
        case EType::更新红心: co_await UpdateGameLife(op); break;
        case EType::更新看广告增加的金币次数: UpdateWatchAdAddCoinTimes(op); break;
        case EType::更新看广告增加的生命值次数: UpdateWatchAdAddLifeTimes(op); break;
        case EType::触发种族效果: co_await _TriggerRaceEffectProcess(op); break;
        case EType::进入战斗: co_await EnterBattle(op); break;
        case EType::结束拖拽: EventMgr::FireEvent(UICardInteraction::kDragEnded); break;
        // An operation type without a case is an error rather than being passed over, so a new
        // type needs a case here before the rules may send it.
        default: throw Error("GS_Shop.ShopDataEventProcess,未知的操作类型:" + EnumName(op.OprType));
    }
    // clang-format on
}

// Health and attack changes count as the same kind, so a run such as health, attack, health is
// presented as one group and not as three in a row.
GS_Shop::OperationGroup GS_Shop::GetFollowingSameOperations(const wm::ShopOperations::OperationPtr& operation) {
    return TakeGroup(ShopOperations, operation,
                     [](EType type) { return type == EType::调整生命值 || type == EType::调整攻击力; });
}

Routine GS_Shop::EnterBattle(Operation operation) {
    // This operation should be the last one. The loop ends after it, so leftovers are reported in
    // the log but do not stop the battle.
    if (ShopOperations.Count() > 0 || CacheOperationQueue.Count() > 0) {
        Log::Error("GS_Shop.ShopDataEventProcess,进入战斗时，操作队列中还有其他操作");
    }
    // SendEndTurnRequest adds the delay when the end of the round has something to show; without
    // it the battle starts at once.
    if (const auto delay = OptionalParam<float>(operation, "delay")) co_await Seconds(*delay);
}

// A team card comes from the team's view and an offer from the snapshot's list. For any other
// position the result is null, so callers have to test it.
CardPtr GS_Shop::CardOf(Operation operation) const {
    if (IsAboutTeam(operation)) return m_Team->GetGameCardData(operation.StartIndex);
    return IsAboutOffer(operation) ? ByIndex::Find(Shown().ShopCardList, operation.StartIndex) : nullptr;
}

void GS_Shop::ReloadCardOf(Operation operation) {
    // Whatever is not an offer is treated as a team card, so callers must have ruled out other
    // positions, or found a card through CardOf, beforehand.
    if (IsAboutOffer(operation)) return ReloadShopCard(operation.StartIndex);
    m_Team->ReloadCard(operation.StartIndex);
    UpdateTeamScoreDisplay();
}

void GS_Shop::_UpdateCardProcess(Operation operation) {
    const CardPtr card = NewCard(operation);
    const int index = operation.StartIndex;
    if (IsAboutTeam(operation)) return UpdateTeamCard(operation, card);
    if (!IsAboutOffer(operation)) throw Error("更新卡牌的操作，卡牌的位置不能是" + EnumName(operation.StartPos));
    // Checked before the list is written, so a bad index leaves the snapshot unchanged.
    if (!InRange(m_ShopCardSlots, index)) throw Error(Concat("更新商店的卡牌的操作，卡牌的位置不能是", index));
    ByIndex::Put(Shown().ShopCardList, index, card);
    ReloadShopCard(index);
}

void GS_Shop::UpdateTeamCard(Operation operation, const CardPtr& card) {
    const int index = operation.StartIndex;
    // Has to be read before Put and the reload replace the card: the comparisons below need the
    // old level and stats.
    const CardPtr before = CardOf(operation);
    ByIndex::Put(GameDataCenter::TeamCardList, index, card);
    ReloadCardOf(operation);
    UICard* view = m_Team->GetCard(index);
    if (!view) return;

    // The same ID means the card that was already there, with new data. Going from level 1 to 2
    // then plays the level-up effect, while a different card of a higher level does not.
    const bool sameCard = before && before->ID == card->ID;
    // The voice is for a card arriving in an empty slot. A card that is updated or replaced stays
    // silent.
    if (!before) RoleVoiceMgr::PlayCardSound(card->ProtoID());
    if (sameCard && before->Level < card->Level) {
        ShowEffect("JinJi", Over(*m_Team->GetSlot(index)), 1);
        SoundMgr::PlaySoundEffect("CardLevelUp");
    }
    // A moved card travels from its old slot instead of landing. Otherwise it lands if it is a
    // different card or its total has grown; an update that leaves the total equal or lower plays
    // no animation.
    if (const auto from = OptionalParam<int>(operation, "movefrom")) {
        m_Team->MoveCardFrom(index, *from);
    } else if (!sameCard || before->EquivalentTotalExt() < card->EquivalentTotalExt()) {
        view->PlayLandAnimation();
    }

    // A full team takes precedence: if it also holds a mergeable pair, the hint about selling is
    // shown and the one about merging is not.
    if (m_Team->CardCount() == m_Team->SlotCount()) {
        UIGuideMgr::ShowGuide("出售角色提示");
    } else if (m_Team->CardCount() >= 4 && m_Team->HasMergableCard()) {
        UIGuideMgr::ShowGuide("合并升级角色");
    }
}

void GS_Shop::_UpdateItemProcess(Operation operation) {
    const ItemPtr item = NewContent<GameItem>(operation, "item", "更新道具的操作没有附带道具数据");
    ByIndex::Put(Shown().ShopItemList, operation.StartIndex, item);
    ReloadShopItem(operation.StartIndex);
    if (UIItem* view = OfferedItem(operation.StartIndex)) view->PlayLandAnimation();
}

void GS_Shop::_UpdateHpAndAtkProcess(const OperationGroup& group) {
    // ChangeHpOrAtk runs for the operations of the group and gives back a projectile, or null
    // where nothing has to fly.
    ThrowTogether(group, [&](Operation operation) { return ChangeHpOrAtk(operation); });
}

// The card's data changes at once, but what the player sees depends on the cause. If a card of
// this team gave the change, a projectile flies and the numbers are redrawn when it hits;
// otherwise the card is reloaded immediately and null is returned.
Projectile* GS_Shop::ChangeHpOrAtk(Operation operation) {
    const int value = Param<int>(operation, "value");
    const auto* reason = operation.GetExtraParam<ChangeAttributeReason>("reason");
    if (!IsAboutTeam(operation) && !IsAboutOffer(operation)) return nullptr;
    const CardPtr card = CardOf(operation);
    // The digit at the end of the message tells the two cases apart: 1 is the team, 2 is the shop.
    if (!card) throw Error(IsAboutTeam(operation) ? "调整生命值的卡牌不存在1" : "调整生命值的卡牌不存在2");
    const EStat stat = operation.OprType == EType::调整生命值 ? EStat::Hp : EStat::Atk;
    ChangeStat(*card, stat, value);

    UICard* target = IsAboutTeam(operation) ? m_Team->GetCard(card->Index) : nullptr;
    // FromIndex is looked up in this team, so it means something only if the change came from this
    // team.
    const UICard* source =
        reason && reason->FromTeamID == m_Team->TeamID() ? m_Team->GetCard(reason->FromIndex) : nullptr;
    // Offers end up here every time, because target stays null for them. Their card is reloaded,
    // but no gain or loss is shown over it.
    if (!target || !source) {
        ReloadCardOf(operation);
        if (target) ShowGainOrLoss(*target, value);
        return nullptr;
    }
    // The callback runs later, at the hit, so it holds a copy of value and receives the card as an
    // argument instead of referring to locals of this call.
    Projectile& projectile = PrepareThrow(*m_ProjectilePrefab, *source, *target, [value](UICard& hit) {
        hit.UpdateHp();
        hit.UpdateAtk();
        SoundMgr::PlaySoundEffect("AddHpAtk");
        ShowGainOrLoss(hit, value);
    });
    LoadStatImage(projectile, stat, value);
    // The score follows the data and does not wait for the projectile.
    UpdateTeamScoreDisplay();
    return &projectile;
}

// Hides the view and plays the effect at the slot. The card's data is left in place here.
void GS_Shop::_FaintProcess(Operation operation) {
    if (!IsAboutTeam(operation)) throw Error("商店中的卡牌不会晕厥");
    const UICard* view = m_Team->GetCard(operation.StartIndex);
    if (!view) Log::Error("晕厥的卡牌不存在1");
    SetActive(view, false);
    if (const UICardSlot* slot = m_Team->GetSlot(operation.StartIndex)) {
        EffectCreator::CreateEffect("ShangDianSiWang", Over(*slot));
    }
}

void GS_Shop::ChangeCardSkill(Operation operation) {
    const auto skillID = Param<uint32_t>(operation, "id");
    // An offer's index must name a slot, otherwise this throws. A valid position that merely holds
    // no card is passed over silently.
    if (IsAboutOffer(operation) && !InRange(m_ShopCardSlots, operation.StartIndex)) {
        throw Error(Concat("商店中的卡牌不存在 index=", operation.StartIndex));
    }
    if (const CardPtr card = CardOf(operation)) {
        card->ChangeSkill(skillID);
        ReloadCardOf(operation);
    }
}

void GS_Shop::FreezeShopCardProcess(Operation operation) {
    if (const CardPtr card = ByIndex::Find(Shown().ShopCardList, operation.StartIndex)) {
        // Takes the state from the operation instead of flipping the flag, so playing the same
        // operation twice does no harm. The reload also brings back the view that the drop had
        // hidden.
        card->Freezed = Param<bool>(operation, "freeze");
        ReloadShopCard(operation.StartIndex);
    }
}

void GS_Shop::FreezeShopItemProcess(Operation operation) {
    if (const ItemPtr item = ByIndex::Find(Shown().ShopItemList, operation.StartIndex)) {
        item->Freezed = Param<bool>(operation, "freeze");
        ReloadShopItem(operation.StartIndex);
    }
}

void GS_Shop::ChangeCoin(Operation operation) {
    const auto value = OptionalParam<int>(operation, "value");
    if (!value) return;
    // The value is a change, not a total: 5 coins and a value of -3 leave 2, which in the first
    // round also brings up the hint to start the battle. An operation without a value does nothing
    // at all.
    Shown().Coin += *value;
    UpdateCoin();
    SoundMgr::PlaySoundEffect("CoinChanged");
    if (GameDataCenter::GameRound == 1 && Shown().Coin <= 2) UIGuideMgr::ShowGuide("点击开始战斗按钮");
}

void GS_Shop::ChangeCardPrice(Operation operation) {
    if (const CardPtr card = CardOf(operation)) {
        // The new delta replaces the old one and is not added to it: 1 followed by 2 leaves 2, not
        // 3.
        card->PriceDelta = Param<int>(operation, "priceDelta");
        ReloadCardOf(operation);
    }
}

void GS_Shop::ChangeItemPrice(Operation operation) {
    if (const ItemPtr item = ByIndex::Find(Shown().ShopItemList, operation.StartIndex)) {
        item->PriceDelta = Param<int>(operation, "priceDelta");
        ReloadShopItem(operation.StartIndex);
    }
}

void GS_Shop::SetBuff(Operation operation) {
    if (!IsAboutTeam(operation)) throw Error("设定Buff操作不能对队伍之外的卡牌使用");
    if (UICard* view = m_Team->GetCard(operation.StartIndex)) {
        // The buff goes into the card's data first, and the view is then told to redraw it.
        // RemoveBuff takes the same path with null.
        view->CardData->SetBuff(NewBuff(operation));
        view->UpdateBuff();
    }
}

void GS_Shop::RemoveBuff(Operation operation) {
    if (!IsAboutTeam(operation)) throw Error("移除Buff操作不能对队伍之外的卡牌使用");
    if (UICard* view = m_Team->GetCard(operation.StartIndex)) {
        view->CardData->SetBuff(nullptr);
        view->UpdateBuff();
    }
}

void GS_Shop::UpdateWatchAdAddCoinTimes(Operation operation) {
    // Count is the new total for the round. The button has to follow, because reaching the limit
    // takes the offer away.
    Shown().WatchAdAddCoinTimesThisRound = Param<int>(operation, "Count");
    UpdateWatchAdAddCoinBtnState();
}

void GS_Shop::UpdateWatchAdAddLifeTimes(Operation operation) {
    // No button depends on this one; CanOfferLifeAd reads it when the player ends the turn.
    Shown().WatchAdAddLifeTimesThisGame = Param<int>(operation, "Count");
}

}  // namespace wm
