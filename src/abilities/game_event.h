#pragma once

#include <string>

#include "abilities/keyed_values.h"
#include "rules/fwd.h"

namespace wm {

enum class EGameEventType {
    卡牌升级,
    卡牌购买,
    卡牌晕厥,
    卡牌受伤,
    使用道具,  ///< Never fired: it is handed straight to the item's effects.
    使用道具后,
    回合开始,
    回合结束,
    战斗开始,
    战斗结束,  ///< No rule raises it.
    攻击开始,
    攻击结束,
    卡牌触发技能,  ///< No rule raises it.
    卡牌召唤,
    卡牌出售,
    Buff装载,
    商店升级,
    花费金币,
};

/// The keys of an event's named extras.
struct EventParam {
    Keyed<CardPtr> 伤害来源;  ///< The card that did the damage.
    Keyed<int> 伤害值;        ///< The health lost.
    Keyed<int> oldValue;      ///< The coins spent this round before this payment.
};

/// Something that has happened in the game and that abilities may answer.
struct GameEvent {
    /// An event about a card, which belongs to that card's team.
    static GameEvent About(EGameEventType type, const CardPtr& card);

    /// Adds who did the damage and how much it was.
    GameEvent& WithDamage(const CardPtr& source, int amount);

    EGameEventType EventType{};
    int Round = 0;
    CardPtr EventSrcCard;
    ItemPtr EventSrcItem;
    CardPtr EventTargetCard;  ///< The card that an item is used on.
    std::string StringParam;
    KeyedValues<EventParam> Params;
    int TeamID = 0;  ///< 0: of no team, as all of the battle's own events are.
};

}  // namespace wm
