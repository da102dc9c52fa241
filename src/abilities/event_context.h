#pragma once

#include "abilities/game_event.h"
#include "abilities/keyed_values.h"
#include "rules/fwd.h"

namespace wm {

/// The keys of an EventContext.
struct Ctx {
    Keyed<const GameEvent*> 事件源;
    Keyed<bool> 战斗中;
    Keyed<Battle*> 战斗;  ///< In battle only.
    Keyed<Shop*> 商店;    ///< In the shop only.
    Keyed<GameBase*> 当前游戏对象;
    Keyed<IdGenerator*> ID生成器;
    Keyed<CardPtr> 事件源卡牌;
    Keyed<ItemPtr> 事件源道具;
    Keyed<Team*> 事件源队伍;
    Keyed<BattleResult*> 战斗结果记录;    ///< In battle only.
    Keyed<ShopOperations*> 商店操作记录;  ///< In the shop only.
    Keyed<Team*> 技能源己方队伍;          ///< The side of the card whose ability runs.
    Keyed<Team*> 技能源敌方队伍;          ///< In battle only.
    Keyed<CardPtr> 伤害来源;
    Keyed<int> 伤害值;
    Keyed<CardPtr> 技能源卡牌;       ///< The card whose skill or buff runs. A food has none.
    Keyed<bool> 技能源卡牌正在被吃;  ///< That card has just been merged into another.
    Keyed<CardList> 已有指定目标;    ///< The targets that an earlier effect of the same run chose.
    Keyed<int> 当前效果执行次数;     ///< Which run of the effect this is, from 0.
};

/// Everything that the abilities answering one event need and pass on to each other, as in
/// `context.Get(&Ctx::战斗中)`. Effects are shared between cards, so whatever belongs to one run lives here.
class EventContext : public KeyedValues<Ctx> {
public:
    /// Starts with what the event and the game give; the battle or the shop adds its own.
    EventContext(const GameEvent& gameEvent, GameBase& game, IdGenerator& idGenerator);

    // The entries that nearly every effect reads.
    bool InBattle() const { return Get(&Ctx::战斗中); }
    const CardPtr& SkillCard() const { return Get(&Ctx::技能源卡牌); }
    Team* OwnTeam() const { return Get(&Ctx::技能源己方队伍); }
    Team* EnemyTeam() const { return Get(&Ctx::技能源敌方队伍); }
    BattleResult* BattleLog() const { return Get(&Ctx::战斗结果记录); }
    ShopOperations* ShopLog() const { return Get(&Ctx::商店操作记录); }
    GameEventCenter& Events() const;
    uint32_t NextId() const;
};

}  // namespace wm
