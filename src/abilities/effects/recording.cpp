/*
 * Writes changes to cards into whichever log the context carries, asking for the battle's first
 * and then the shop's, so effects need not tell the two apart. StatChange only records, while
 * GiveBuff also changes the card. Either result can go straight to Sign, which accepts null.
 */
#include "abilities/effects/recording.h"

#include "abilities/skill.h"
#include "engine/base/format.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/team.h"

namespace wm::Recording {

const Stat kAtk{&GameCard::Atk, &GameCard::AddAtk, &GameCard::SetAtk, EBattleOperationType::调整攻击力,
                EShopOperationType::调整攻击力};
const Stat kHp{&GameCard::Hp, &GameCard::AddHp, &GameCard::SetHp, EBattleOperationType::调整生命值,
               EShopOperationType::调整生命值};

// The caller changes the card itself. The change is signed: a hit that dealt 3 is recorded as -3.
ExtraParams* StatChange(const EventContext& context, const GameCard& card, const Stat& stat, int change) {
    if (BattleResult* log = context.BattleLog()) {
        BattleOperation& operation = log->Record(stat.BattleOperation, card);
        operation.Value = change;
        return &operation;
    }
    ShopOperations* log = context.ShopLog();
    return log ? &log->Record(stat.ShopOperation, card).AddExtraParam("value", Value(change)) : nullptr;
}

ExtraParams* GiveBuff(const EventContext& context, GameCard& card, uint32_t buffProtoID) {
    // The old buff goes first, and with the logs, so that its removal can be recorded ahead of the
    // new buff.
    if (card.Buff) card.RemoveBuff(context.ShopLog(), context.BattleLog());
    card.SetBuffByProtoID(context.NextId(), buffProtoID);

    ExtraParams* operation = nullptr;
    if (BattleResult* log = context.BattleLog()) {
        BattleOperation& set = log->Record(EBattleOperationType::设定Buff, card);
        set.IDParam = card.ID;
        operation = &set;
    } else if (ShopOperations* log = context.ShopLog()) {
        operation = &log->Record(EShopOperationType::设定Buff, card);
    }
    if (!operation) return nullptr;
    // Read after the buff was set, so this is the id of the new one.
    return &operation->AddExtraParam("buff_id", Value(card.Buff->ID))
                .AddExtraParam("buff_proto_id", Value(buffProtoID));
}

void Sign(ExtraParams* operation, const EventContext& context) {
    const CardPtr& author = context.SkillCard();
    if (!operation || !author) return;
    operation->AddExtraParam("reason", ChangeAttributeReason{author->TeamID, author->Index})
        .AddExtraParam("triggertimes", Value(context.Get(&Ctx::当前效果执行次数)));
}

void Tally(const EventContext& context, const GameCard& card, const Stat& stat, int amount) {
    Team* team = context.OwnTeam();
    // Cards of the other side are not counted, nor is anything when the team has no recorder.
    if (!team || team->TeamID != card.TeamID || !team->BattleDataRecorder) return;
    // An amount of 5 becomes (5, 0) for kAtk and (0, 5) for kHp.
    const auto [atk, hp] = stat.Split(amount);
    team->BattleDataRecorder->Add(atk, hp);
}

std::string DescribeSkill(const EventContext& context) {
    const CardPtr& card = context.SkillCard();
    // The separator stays even without a skill, so the text keeps its two parts.
    return card && card->Skill ? Concat(card->SkillID(), '|', card->Skill->Proto->EffectString) : "|";
}

}  // namespace wm::Recording
