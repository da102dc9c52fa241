#pragma once

#include "engine/base/enum_names.h"
#include "rules/extra_params.h"
#include "rules/operation_log.h"

namespace wm {

/// The vocabulary of a battle's playback. Unless said otherwise, `TeamID` and `CardIndex` name the card concerned.
/// "reason" and "triggertimes" come with changes that an ability made.
enum class EBattleOperationType {
    前推队伍,      ///< The team moved `Value` slots toward the front.
    对撞,          ///< The two front cards clash. Names no card.
    触发技能,      ///< The skill `IDParam` fires. "CardProtoID".
    调整生命值,    ///< Health changes by `Value`. "reason", "triggertimes", "noflytext".
    调整攻击力,    ///< Attack changes by `Value`. "reason", "triggertimes".
    晕厥,          ///< The card faints.
    召唤,          ///< A card of row `IDParam` appears. "cardid", "level", "hp", "atk", "skillid".
    吞噬,          ///< The card is swallowed by the one in slot "吞噬发起卡牌".
    更换技能,      ///< The card's skill becomes `IDParam`.
    更新卡牌,      ///< The card now is "card". "changeproto" when it has become another kind.
    移除卡牌,      ///< The card leaves its slot.
    召唤入队,      ///< Summoned cards join. "team1", "team2": each slot's card id or "n", between commas.
    设定Buff,      ///< Card `IDParam` gets "buff_id", "buff_proto_id". "reason", "triggertimes", "new_summoned".
    移除Buff,      ///< The card loses its buff.
    触发Buff,      ///< The buff of row `IDParam` fires.
    触发种族效果,  ///< The card's race effect succeeds.
    单步结束,      ///< Step `Value` is over.
    战斗结果,      ///< Team `Value` has won; -1 is a draw.
    延时,          ///< A pause of "time" seconds.
};
BOOST_DESCRIBE_ENUM(EBattleOperationType, 前推队伍, 对撞, 触发技能, 调整生命值, 调整攻击力, 晕厥, 召唤, 吞噬, 更换技能,
                    更新卡牌, 移除卡牌, 召唤入队, 设定Buff, 移除Buff, 触发Buff, 触发种族效果, 单步结束, 战斗结果, 延时)

/// One visible step of a battle.
struct BattleOperation : ExtraParams {
    BattleOperation() { mLogsRepeatedKey = true; }

    EBattleOperationType OprType{};
    int TeamID = 0;
    int CardIndex = 0;
    uint32_t IDParam = 0;
    int Value = 0;
};

/// The whole of one battle, as the operations to play back.
class BattleResult : public OperationLog<BattleOperation> {
public:
    using EOperationType = EBattleOperationType;
    using Operation = BattleOperation;

    /// Each appends an operation and returns it for the rest to be filled in.
    Operation& Record(EOperationType type, int teamID = 0, int cardIndex = 0);
    Operation& Record(EOperationType type, const GameCard& card);

    /// `召唤` with everything that the scene needs to build its own copy of the card.
    void RecordSummon(int teamID, const GameCard& card);
};

}  // namespace wm
