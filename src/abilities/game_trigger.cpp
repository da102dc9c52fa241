/*
 * Makes the triggers that decide whether a skill or buff answers an event. One template covers
 * them all: its arguments fix the kind of event and which extra tests apply, and each alias names
 * one combination. CheckEvent runs those tests and leaves the configured condition for last. The
 * factory maps the configured trigger type to an alias; TriggerSource and StringParam keep their
 * defaults until they are set on the result.
 */
#include "abilities/game_trigger.h"

#include "rules/game_card.h"

namespace wm {
namespace {

/// What a trigger asks beyond the kind of event and its condition.
enum ETest : unsigned {
    // The values are single bits, so that a trigger can combine them with "|".
    kNothing = 0,
    kSource = 1,
    // Turns away an owner whose Position is Shop.
    kOwnerIsNoOffer = 2,
    kOwnerDealtTheBlow = 4,
};

/// The owner still stands at the front, and has felled the card at the other front.
bool IsKnockDown(const GameEvent& gameEvent, const GameCard& owner) {
    // The event is a faint, so EventSrcCard is the fallen card and the owner has to be the
    // recorded source of the damage. An event without that source reads as null and fails.
    return gameEvent.EventSrcCard && gameEvent.EventSrcCard->Index < 1 && owner.Index < 1 && !owner.IsDead() &&
           gameEvent.Params.Get(&EventParam::伤害来源).get() == &owner;
}

template <EGameEventType kEventType, unsigned kTests>
class GameTrigger final : public GameTriggerBase {
public:
    GameTrigger() : GameTriggerBase(kEventType) {}

    bool CheckEvent(const GameEvent& gameEvent, const GameCard& ownerCard, const EventContext& context) const override {
        // OwnerType is not looked at, so SkillDisabled silences the triggers of buffs as well as
        // those of skills.
        if (gameEvent.EventType != kEventType || ownerCard.SkillDisabled) return false;
        if ((kTests & kOwnerIsNoOffer) && ownerCard.Position == ECardPosition::Shop) return false;
        if ((kTests & kOwnerDealtTheBlow) && !IsKnockDown(gameEvent, ownerCard)) return false;
        // For a knock-down this looks at the fallen card, so TriggerSource then says where the
        // victim must stand relative to the owner.
        if ((kTests & kSource) && !CheckSource(gameEvent.EventSrcCard.get(), ownerCard)) return false;
        return CheckStringParam(gameEvent, ownerCard, context);
    }
};

using GameTriggerBattleStart = GameTrigger<EGameEventType::战斗开始, kNothing>;
using GameTriggerBattleEnd = GameTrigger<EGameEventType::战斗结束, kNothing>;
using GameTriggerFaint = GameTrigger<EGameEventType::卡牌晕厥, kSource>;
using GameTriggerAttackBefore = GameTrigger<EGameEventType::攻击开始, kSource>;
using GameTriggerAttackAfter = GameTrigger<EGameEventType::攻击结束, kSource>;
using GameTriggerKnockDown = GameTrigger<EGameEventType::卡牌晕厥, kSource | kOwnerDealtTheBlow>;
using GameTriggerHurt = GameTrigger<EGameEventType::卡牌受伤, kSource>;
using GameTriggerFriendAttack = GameTrigger<EGameEventType::攻击结束, kSource>;
using GameTriggerFriendSkill = GameTrigger<EGameEventType::卡牌触发技能, kSource>;
using GameTriggerBuffOnLoad = GameTrigger<EGameEventType::Buff装载, kSource>;
using GameTriggerRoundStart = GameTrigger<EGameEventType::回合开始, kOwnerIsNoOffer>;
using GameTriggerRoundEnd = GameTrigger<EGameEventType::回合结束, kOwnerIsNoOffer>;
using GameTriggerEatItem = GameTrigger<EGameEventType::使用道具后, kSource>;
using GameTriggerBuyCard = GameTrigger<EGameEventType::卡牌购买, kSource>;
using GameTriggerSell = GameTrigger<EGameEventType::卡牌出售, kSource>;
using GameTriggerSummon = GameTrigger<EGameEventType::卡牌召唤, kSource>;
using GameTriggerLevelUp = GameTrigger<EGameEventType::卡牌升级, kSource>;
using GameTriggerShopLevelUp = GameTrigger<EGameEventType::商店升级, kSource | kOwnerIsNoOffer>;
using GameTriggerSpendCoin = GameTrigger<EGameEventType::花费金币, kNothing>;

}  // namespace

bool GameTriggerBase::CheckSource(const GameCard* eventSrc, const GameCard& skillOwner) const {
    // Compares identity, and comes before the null test so that an event without a card does not
    // pass as the owner's own.
    if (TriggerSource == ETriggerSource::自身) return eventSrc == &skillOwner;
    if (!eventSrc) return true;
    // Sides are told apart by Position, not by TeamID.
    const bool isFriend = eventSrc->Position == skillOwner.Position;
    switch (TriggerSource) {
        case ETriggerSource::任意己方: return isFriend && eventSrc != &skillOwner;
        case ETriggerSource::包括自身的任意己方: return isFriend;
        case ETriggerSource::任意敌人: return !isFriend;
        // Index counts from the front: for an owner at 2 the unit ahead is at 1 and the one behind
        // at 3.
        case ETriggerSource::前方单位: return isFriend && eventSrc->Index == skillOwner.Index - 1;
        case ETriggerSource::后方单位: return isFriend && eventSrc->Index == skillOwner.Index + 1;
        // The owner itself passes when it stands at 0.
        case ETriggerSource::最前方单位: return isFriend && eventSrc->Index == 0;
        // `无` ends up here and asks nothing of the source.
        default: return true;
    }
}

bool GameTriggerBase::CheckStringParam(const GameEvent& gameEvent, const GameCard& skillOwner,
                                       const EventContext& context) const {
    return StringParam.Holds(gameEvent, skillOwner, context);
}

std::unique_ptr<GameTriggerBase> GameTriggerFactory::CreateGameTrigger(ETriggerType triggerType) {
    using enum ETriggerType;
    switch (triggerType) {
        case 战斗开始时: return std::make_unique<GameTriggerBattleStart>();
        case 战斗结束时: return std::make_unique<GameTriggerBattleEnd>();
        case 晕厥时: return std::make_unique<GameTriggerFaint>();
        case 攻击前: return std::make_unique<GameTriggerAttackBefore>();
        case 攻击后: return std::make_unique<GameTriggerAttackAfter>();
        // Listens for the same event as `晕厥时`, but answers for the card that dealt the blow.
        case 击倒时: return std::make_unique<GameTriggerKnockDown>();
        case 受伤时: return std::make_unique<GameTriggerHurt>();
        // Has the same event and tests as `攻击后`; only the TriggerSource set on it can tell the two
        // apart.
        case 伙伴攻击时: return std::make_unique<GameTriggerFriendAttack>();
        case 伙伴技能触发时: return std::make_unique<GameTriggerFriendSkill>();
        case Buff被装载时: return std::make_unique<GameTriggerBuffOnLoad>();
        case 回合开始时: return std::make_unique<GameTriggerRoundStart>();
        case 回合结束时: return std::make_unique<GameTriggerRoundEnd>();
        case 吃掉道具时: return std::make_unique<GameTriggerEatItem>();
        case 卡牌购买时: return std::make_unique<GameTriggerBuyCard>();
        case 卡牌出售时: return std::make_unique<GameTriggerSell>();
        case 被召唤时: return std::make_unique<GameTriggerSummon>();
        case 升级时: return std::make_unique<GameTriggerLevelUp>();
        case 商店升级时: return std::make_unique<GameTriggerShopLevelUp>();
        case 花费金币时: return std::make_unique<GameTriggerSpendCoin>();
    }
    // The switch has no default, so a number cast to the enumeration without being one of its
    // values falls through to here.
    return nullptr;
}

}  // namespace wm
