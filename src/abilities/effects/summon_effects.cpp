/*
 * Makes new cards from formula statements, and swallows or changes existing ones. A summon first
 * turns its statement into a Recipe (row, stats, level, buff), then turns the row of the owner's
 * skill or buff into a Placement (side, slot, count), and hands both to the battle or the shop
 * path once for each card. In battle a new card joins the SummonedCards of its team; in the shop
 * it must find room in the team at once. Revival shares the Recipe and these two ways in, while
 * swallowing stores a copy on the swallower.
 */
#include "abilities/effects/summon_effects.h"

#include "abilities/effects/recording.h"
#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/saturate.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/battle.h"
#include "rules/buff.h"
#include "rules/draw.h"
#include "rules/game_base.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {
namespace {

/// A row may ask for any number of cards, though only a team's worth finds room.
constexpr int kMaxCardsAtOnce = 100;

/// A card that is yet to be made. An attack or health of 0 means the row's own, whatever the level.
struct Recipe {
    // Must be set before Make, which reads it without a check.
    const CardData* row = nullptr;
    int atk = 0;
    int hp = 0;
    int level = 1;
    // 0 means no buff. Make leaves it alone; the two summon paths give it once the card has been
    // queued or placed.
    uint32_t buffID = 0;

    CardPtr Make(const EventContext& context, ECardPosition position, int slot) const {
        auto card = std::make_shared<GameCard>(context.NextId(), row, position, slot, level, 0);
        // With atk 0 and hp 5 on a row of 2 and 3, the card gets 2 attack and 5 health.
        card->SetAtk(atk != 0 ? atk : row->Atk);
        card->SetHp(hp != 0 ? hp : row->Hp);
        return card;
    }
};

/// A whole number, or a nested `copyatk` or `copyhp`: that share of another card's value.
template <class CopyStatement>
int NewCardValue(const FormulaValue& given, int GameCard::*stat, const EventContext& context) {
    const auto* copy = dynamic_cast<const CopyStatement*>(given.Statement());
    // An empty value, or a nested statement of another kind, ends up as 0 here, and so as the
    // row's own value.
    if (!copy) return given.Int().value_or(0);
    const auto share = copy->Percent.Float();
    if (!share) copy->Percent.ThrowWrongKind("A summon's copy needs a percent, not ");
    const std::string* word = copy->CopySource.Text();
    const CardPtr source = EffectBase::GetCopySourceCard(word ? *word : "", context);
    // The percent is a plain factor: 0.5 of an attack of 7 is 3.5, cut to 3. A missing source
    // gives 0, and the row's own value takes over in Make.
    return source ? Saturate::Truncate(*share * ((*source).*stat)) : 0;
}

// An id of the wrong kind is a fault in the formula and throws, whereas an id without a row is
// logged and summons nothing.
std::optional<Recipe> RecipeOf(const AddPetByIDStatement& statement, const EventContext& context) {
    const auto id = statement.PetID.UInt();
    if (!id) statement.PetID.ThrowWrongKind("addpetbyid needs a card's id, not ");
    const CardData* row = StaticDataMgr::Instance().CardDataMap.Find(*id);
    if (!row) {
        Log::Info(Concat("召唤的卡牌不存在:", *id));
        return std::nullopt;
    }
    // Without this check a nested statement would pass for 0, no buff, in the recipe below.
    if (statement.WithBuffID.Statement()) statement.WithBuffID.ThrowWrongKind("with_buff needs a buff's id, not a ");
    return Recipe{row, NewCardValue<CopyAtkStatement>(statement.Atk, &GameCard::Atk, context),
                  NewCardValue<CopyHpStatement>(statement.Hp, &GameCard::Hp, context), statement.Level.value_or(1),
                  statement.WithBuffID.UInt().value_or(0)};
}

std::optional<Recipe> RecipeOf(const AddRandPetStatement& statement, const EventContext& context) {
    const bool hasNoBuff = statement.WithBuffID.IsEmpty() || statement.WithBuffID.UInt() == 0u;
    // Atk and hp must be present as ints, but 0 is allowed and again means the row's own value.
    if (!statement.Stage || !statement.Level || !statement.Atk.Int() || !statement.Hp.Int() || !hasNoBuff) {
        throw Error("addrandpet is not implemented without whole numbers for stg, lv, atk and hp, or with a buff");
    }
    const auto rows = context.Get(&Ctx::当前游戏对象)->GetAllSelectedCards([&](const CardData& row) {
        return row.Stage == statement.Stage;
    });
    if (rows.empty()) return std::nullopt;
    // The draw happens once for the whole run, so a placement with a count of 3 brings three cards
    // of the same kind.
    return Recipe{Draw::One(rows), *statement.Atk.Int(), *statement.Hp.Int(), *statement.Level};
}

/// Where summoned cards go, and how many.
struct Placement {
    EEffectTarget rule = EEffectTarget::我方前数单位;
    int count = 1;

    bool IsOnEnemySide() const { return rule == EEffectTarget::敌方前数单位 || rule == EEffectTarget::敌方后数单位; }

    // The enemy side can be reached in battle only. A rule that names none of these places must be
    // refused here, because SlotOf would take it for the back of the team.
    bool IsPossible(const EventContext& context) const {
        if (IsOnEnemySide()) return context.InBattle();
        return rule == EEffectTarget::触发源单位 || rule == EEffectTarget::我方前数单位 ||
               rule == EEffectTarget::我方后数单位;
    }

    // Front rules count up from 0 and back rules count down from the last slot: with 5 slots, the
    // first two cards get 0 and 1, or 4 and 3. For the event's source card nth plays no part, so
    // all cards ask for the same slot, or for 0 when there is no source.
    int SlotOf(int nth, const EventContext& context) const {
        if (rule == EEffectTarget::我方前数单位 || rule == EEffectTarget::敌方前数单位) return nth;
        if (rule != EEffectTarget::触发源单位) return Team::CardSlotCount() - 1 - nth;
        const CardPtr& source = context.Get(&Ctx::事件源卡牌);
        return source ? source->Index : 0;
    }
};

/// From the row of the skill or buff that the card has now. Without one, a single card goes to the front.
Placement PlacementOf(EffectOwnerType ownerType, const EventContext& context) {
    const auto ofRow = [&](const auto& row, std::string_view fault) {
        const Placement placement{row.EffectTarget, std::min(row.TargetCount, kMaxCardsAtOnce)};
        if (placement.IsPossible(context)) return placement;
        Log::Info(Concat(fault, row.ID, ": ", EnumName(row.EffectTarget)));
        // A count of 0 keeps the loop in EffectSummon from running, so a wrong target rule summons
        // nothing.
        return Placement{.count = 0};
    };
    const CardPtr& card = context.SkillCard();
    if (card && card->Skill && ownerType == EffectOwnerType::Skill) {
        return ofRow(*card->Skill->Proto, "技能召唤效果的目标不正确:技能ID");
    }
    if (card && card->Buff && ownerType == EffectOwnerType::Buff) {
        return ofRow(*card->Buff->Proto, "buff召唤效果的目标不正确:Buff ID");
    }
    return {};
}

// An ability without a card, such as that of a food, counts as one of Team1.
ECardPosition OwnPosition(const EventContext& context) {
    return context.SkillCard() ? context.SkillCard()->Position : ECardPosition::Team1;
}

/// Lets the card wait to join the team of its position. Returns that team, if there is one.
Team* QueueInBattle(const CardPtr& card, const EventContext& context) {
    Team* team = context.Get(&Ctx::战斗)->TeamAt(card->Position);
    if (team) {
        // Set before the log entry below, which names the card's team.
        card->TeamID = team->TeamID;
        team->SummonedCards.push_back(card);
    }
    if (BattleResult* log = context.BattleLog()) log->RecordSummon(card->TeamID, *card);
    return team;
}

/// False when the team has no room.
bool PlaceInShop(const CardPtr& card, const EventContext& context) {
    Team& team = context.Get(&Ctx::商店)->Team;
    // Collects the slots that AddCard reports, so that the log covers just what changed.
    std::vector<int> changedSlots;
    if (!team.AddCard(card, card->Index, false, [&](int slot) { changedSlots.push_back(slot); })) return false;
    if (ShopOperations* log = context.ShopLog()) log->RecordTeamSlots(team, changedSlots);
    return true;
}

void CardAddBuff(const CardPtr& card, uint32_t buffProtoID, const EventContext& context) {
    ExtraParams* operation = Recording::GiveBuff(context, *card, buffProtoID);
    // Without an operation from GiveBuff there is nothing to mark, and the event stays out too.
    if (!operation) return;
    if (context.InBattle()) operation->AddExtraParam("new_summoned", Value(true));
    context.Events().FireEvent(GameEvent::About(EGameEventType::Buff装载, card));
}

void AddSummonCardInBattle(const Recipe& recipe, const Placement& placement, int nth, const EventContext& context) {
    ECardPosition position = OwnPosition(context);
    if (placement.IsOnEnemySide()) {
        // The enemy side is seen from the owner. The card is there to ask, since an enemy rule can
        // only come from the skill or buff row of a card.
        const bool isOfTeam1 = context.SkillCard()->TeamID == context.Get(&Ctx::战斗)->Team1->TeamID;
        position = isOfTeam1 ? ECardPosition::Team2 : ECardPosition::Team1;
    }
    const CardPtr card = recipe.Make(context, position, placement.SlotOf(nth, context));
    Team* team = QueueInBattle(card, context);
    // Counts the stats that the card was made with, before its buff can change them. Cards sent to
    // the enemy side are left out.
    if (team && team->BattleDataRecorder && !placement.IsOnEnemySide()) {
        team->BattleDataRecorder->Add(card->Atk, card->Hp);
    }
    if (recipe.buffID != 0) CardAddBuff(card, recipe.buffID, context);
}

void AddSummonCardInShop(const Recipe& recipe, const Placement& placement, int nth, const EventContext& context) {
    const CardPtr card = recipe.Make(context, OwnPosition(context), placement.SlotOf(nth, context));
    // When the team is full the card is dropped, with neither a buff nor a summon event.
    if (!PlaceInShop(card, context)) return;
    if (recipe.buffID != 0) CardAddBuff(card, recipe.buffID, context);
    // Fired after the buff, so that whatever answers the summon meets the finished card.
    context.Events().FireEvent(GameEvent::About(EGameEventType::卡牌召唤, card));
}

/// Keeps a fresh copy of the prey, which the battle brings out when the swallower falls.
void KeepCopy(const SpitPetStatement& statement, const GameCard& prey, GameCard& swallower, uint32_t id) {
    // Only the row comes from the prey; the stats it had in play are not handed over. Position and
    // slot are the swallower's, and the level is 1 unless the statement gives one.
    auto copy = std::make_shared<GameCard>(id, prey.Proto, swallower.Position, swallower.Index,
                                           statement.Level.Int().value_or(1), 0);
    // Only an explicit false takes the skill away.
    if (!statement.WithSkill.Bool().value_or(true)) copy->ChangeSkill(0);
    swallower.SetExtraInfo(&CardInfo::吞噬的卡牌, std::move(copy));
}

}  // namespace

void EffectSummon::Execute(const GameEvent&, EventContext& context) const {
    std::optional<Recipe> recipe;
    if (const auto* byID = StatementAs<AddPetByIDStatement>()) recipe = RecipeOf(*byID, context);
    if (const auto* random = StatementAs<AddRandPetStatement>()) recipe = RecipeOf(*random, context);
    // Empty for another kind of statement, for an id without a row and for a random pool without
    // candidates.
    if (!recipe) return;

    const Placement placement = PlacementOf(OwnerType, context);
    const auto summon = context.InBattle() ? AddSummonCardInBattle : AddSummonCardInShop;
    for (int nth = 0; nth < placement.count; ++nth) summon(*recipe, placement, nth, context);
}

void EffectEatAndSummon::Execute(const GameEvent&, EventContext& context) const {
    const CardPtr& swallower = context.SkillCard();
    if (!context.InBattle() || !swallower) return;
    CardList friends = Targets(context);
    // Targets may include the other side. The first card left is the prey, and the rest stay
    // untouched.
    std::erase_if(friends, [&](const CardPtr& card) { return card->TeamID != swallower->TeamID; });
    if (friends.empty()) return;
    const CardPtr& prey = friends.front();

    if (const auto* statement = StatementAs<SpitPetStatement>()) {
        KeepCopy(*statement, *prey, *swallower, context.NextId());
    } else {
        Log::Info("吞噬召唤效果的第一个参数错误：" + Recording::DescribeSkill(context));
    }
    if (BattleResult* log = context.BattleLog()) {
        log->Record(EBattleOperationType::吞噬, *prey).AddExtraParam("吞噬发起卡牌", Value(swallower->Index));
    }
    // The order matters: the faint event goes out while the prey, now at 0 health, is still in the
    // battle, and only then is it removed.
    prey->SetHp(0);
    context.Events().FireFaint(GameEvent::About(EGameEventType::卡牌晕厥, prey));
    context.Get(&Ctx::战斗)->RemoveCard(*prey);
}

void EffectRevivePet::Execute(const GameEvent&, EventContext& context) const {
    const CardPtr& owner = context.SkillCard();
    const auto* statement = StatementAs<RevivePetStatement>();
    if (!owner || !statement) return;
    // Values that are no ints become 0, so with hp 1 alone the card returns with its row's attack
    // and 1 health. The recipe names no buff.
    const Recipe recipe{owner->Proto, statement->Atk.Int().value_or(0), statement->Hp.Int().value_or(0), owner->Level};
    const CardPtr card = recipe.Make(context, owner->Position, owner->Index);
    if (context.InBattle()) {
        QueueInBattle(card, context);
    } else {
        // A shop team without room simply does not get the card back.
        PlaceInShop(card, context);
    }
}

void EffectChangeProto::Execute(const GameEvent&, EventContext& context) const {
    const auto* statement = StatementAs<ChangeProtoStatement>();
    if (!statement || !context.InBattle()) return;
    const auto id = statement->ProtoID.UInt();
    for (const CardPtr& card : Targets(context)) {
        const CardData* row = id ? StaticDataMgr::Instance().CardDataMap.Find(*id) : nullptr;
        // Sits inside the loop, so an unknown id is logged once for each target. An id that is no
        // uint is passed over silently.
        if (id && !row) Log::Info(Concat("EffectChangeProto.未找到卡牌数据: ", *id));
        if (!row) continue;
        // The level comes from the statement, else from the card whose ability runs, else it is 1.
        card->ChangeProto(row, statement->Level.Int().value_or(context.SkillCard() ? context.SkillCard()->Level : 1));
        if (BattleResult* log = context.BattleLog()) {
            // The clone is taken after the change, so the entry shows the card as its new kind.
            log->Record(EBattleOperationType::更新卡牌, *card)
                .AddExtraParam("card", card->Clone())
                .AddExtraParam("changeproto", Value(0));
        }
    }
}

}  // namespace wm
