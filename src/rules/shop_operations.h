#pragma once

#include "engine/base/enum_names.h"
#include "foundation/data/enums.h"
#include "rules/extra_params.h"
#include "rules/operation_log.h"

namespace wm {

/// The vocabulary of the shop's playback. `StartPos` and `StartIndex` name the slot concerned, where there is one.
/// "reason" and "triggertimes" come with changes that a skill or a buff made.
enum class EShopOperationType {
    更新卡牌,                    ///< The slot now holds "card": a Value when it is empty. "movefrom" after a shuffle.
    调整生命值,                  ///< Health changes by "value". "reason", "triggertimes".
    调整攻击力,                  ///< Attack changes by "value". "reason", "triggertimes".
    晕厥,                        ///< The card faints.
    更换技能,                    ///< The card's skill becomes "id".
    冻结卡牌,                    ///< "freeze".
    冻结道具,                    ///< "freeze".
    调整金币,                    ///< The coins change by "value".
    调整道具价格,                ///< The item's new "priceDelta".
    调整卡牌价格,                ///< The card's new "priceDelta".
    更新道具,                    ///< The slot now holds "item": a Value when it is empty.
    触发卡牌技能,                ///< "SkillID" of "CardProtoID" fires.
    触发道具效果,                ///< The item is eaten.
    设定Buff,                    ///< "buff_id", "buff_proto_id". "reason", "triggertimes".
    移除Buff,                    ///< The card loses its buff.
    触发Buff,                    ///< "Buff Proto ID" fires.
    商店升级,                    ///< The new "shopLevel".
    延时,                        ///< A pause of "time" seconds.
    更新红心,                    ///< The new "Lives".
    更新看广告增加的金币次数,    ///< The new "Count" of this round's coin ads.
    更新看广告增加的生命值次数,  ///< The new "Count" of this game's life ads.
    触发种族效果,                ///< The card's race effect "种族技能类型" (a byte) succeeds.
    进入战斗,                    ///< The game scene's own: to battle after "delay" seconds.
    结束拖拽,                    ///< The game scene's own: the drag is over.
};
BOOST_DESCRIBE_ENUM(EShopOperationType, 更新卡牌, 调整生命值, 调整攻击力, 晕厥, 更换技能, 冻结卡牌, 冻结道具, 调整金币,
                    调整道具价格, 调整卡牌价格, 更新道具, 触发卡牌技能, 触发道具效果, 设定Buff, 移除Buff, 触发Buff,
                    商店升级, 延时, 更新红心, 更新看广告增加的金币次数, 更新看广告增加的生命值次数, 触发种族效果,
                    进入战斗, 结束拖拽)

/// One visible change in the shop.
struct ShopOperation : ExtraParams {
    EShopOperationType OprType{};
    ECardPosition StartPos = ECardPosition::None;
    int StartIndex = 0;
    ECardPosition EndPos = ECardPosition::None;
    int EndIndex = 0;
};

/// What one shop request did, as the operations to play back.
class ShopOperations : public OperationLog<ShopOperation> {
public:
    using EOperationType = EShopOperationType;
    using Operation = ShopOperation;

    /// An index outside the log is ignored.
    void RemoveAt(int index);
    void Clear();

    /// Each appends an operation and returns it for the rest to be filled in.
    Operation& Record(EOperationType type, ECardPosition position = ECardPosition::None, int index = 0);
    Operation& Record(EOperationType type, const GameCard& card);

    /// `更新卡牌` with a clone of what the slot holds now; null is an empty slot.
    Operation& RecordCardSlot(ECardPosition position, int index, const CardPtr& card);
    /// `更新卡牌` for each of these slots of the player's team.
    void RecordTeamSlots(const Team& team, const std::vector<int>& slots);
    /// `更新道具`; null is an empty slot.
    void RecordItemSlot(int index, const ItemPtr& item);
    void RecordCoins(int change);
};

}  // namespace wm
