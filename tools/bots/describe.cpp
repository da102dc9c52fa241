/*
 * Builds one-line texts for cards, items and operations, and a text of several lines for a shop.
 * The larger texts are put together from the smaller ones: a shop describes its rows, a row its
 * occupants, and an operation the objects among its extra parameters. Optional parts bring their
 * own leading space, so each can be appended or skipped alone.
 */
#include "tools/bots/describe.h"

#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "rules/buff.h"
#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/shop.h"

namespace wm {
namespace {

// Nothing is written for the usual value, so a missing name stands for it: def 0 leaves no trace,
// def 2 adds def=2.
void AddUnless(std::string& text, std::string_view name, int64_t value, int64_t usual = 0) {
    if (value != usual) text += Concat(' ', name, '=', value);
}

// An empty slot still takes its place, so the position in the text tells the slot.
template <class T>
std::string DescribeSlots(const Slots::Row<T>& slots) {
    std::vector<std::string> texts;
    for (const auto& entry : slots) texts.push_back(entry ? Describe(*entry) : "-");
    return Join(texts, " | ");
}

// Works on its own copy, so the trimming leaves the shop's row alone. Gaps before the last offer
// stay, as dropping them would shift the slots after them.
template <class T>
std::string DescribeOffers(Slots::Row<T> slots) {
    while (!slots.empty() && !slots.back()) slots.pop_back();
    return DescribeSlots(slots);
}

// Picks the text by the type that the parameter holds. Objects are written in brackets through
// their own Describe, so the pointer must not be null.
struct ParamText {
    std::string operator()(const Value& value) const {
        return std::visit([](const auto& raw) { return ToText(raw); }, value.RawValue());
    }
    std::string operator()(const ChangeAttributeReason& reason) const {
        return Concat(reason.FromTeamID, '.', reason.FromIndex);
    }
    template <class T>
    std::string operator()(const std::shared_ptr<T>& object) const {
        return Concat('[', Describe(*object), ']');
    }
};

std::string DescribeExtras(const ExtraParams& operation) {
    std::string text;
    for (const auto& [key, param] : operation.AllExtraParams())
        text += Concat(' ', key, '=', std::visit(ParamText(), param));
    return text;
}

}  // namespace

std::string Describe(const GameCard& card) {
    std::string text = Concat('#', card.ID, ' ', card.ProtoID(), " L", card.Level);
    if (card.Exp != 0) text += Concat('+', card.Exp);
    text += Concat(' ', card.Atk, '/', card.Hp);
    AddUnless(text, "def", card.Def);
    AddUnless(text, "extra", card.ExtraAtk);
    AddUnless(text, "min", card.MinDamage);
    AddUnless(text, "price", card.PriceDelta);
    // The factor rests at 1, not 0, so 1 is the value left out.
    AddUnless(text, "inflate", card.ItemHpAtkEffectInflateFactor, 1);
    AddUnless(text, "skill", card.SkillID(), card.DefaltSkillID());
    AddUnless(text, "runs", card.SkillEffectPerformTimesAddon);
    AddUnless(text, "fired", card.SkillTriggerTimesThisRound);
    if (card.ExtraSkill) AddUnless(text, "extraskill", card.ExtraSkill->Proto->ID);
    if (card.Buff) AddUnless(text, "buff", card.Buff->ProtoID());
    // Unlike the fields above, a counter is written even when it stands at 0.
    for (const EffectCounter& counter : card.EffectCounterList) {
        text += Concat(' ', EnumName(counter.CounterType), ':', counter.CounterValue);
    }
    return card.Freezed ? text + " frozen" : text;
}

std::string Describe(const GameItem& item) {
    std::string text = Concat('#', item.ID, ' ', item.ProtoID());
    AddUnless(text, "price", item.PriceDelta);
    return item.Freezed ? text + " frozen" : text;
}

std::string Describe(const CardList& slots) {
    return DescribeSlots(slots);
}

std::string Describe(const ItemList& slots) {
    return DescribeSlots(slots);
}

std::string Describe(const Shop& shop) {
    const Shop::CardAddon& bonus = shop.NewCardAddonInfo;
    return Concat("team ", Describe(shop.Team.Cards), "\ncards ", DescribeOffers(shop.ShopCards), "\nitems ",
                  DescribeOffers(shop.ShopItems), "\ncoins ", shop.Coins, " spent ", shop.SpendCoinCountThisRound,
                  " sold ", shop.PlayerSoldCardCount, " level ", shop.ShopLevel, " ads ",
                  shop.WatchAdAddCoinTimesThisRound, ',', shop.WatchAdAddLifeTimesThisGame, "\nbonus ", bonus.Atk, '/',
                  bonus.Hp, " def ", bonus.Def, " extra ", bonus.ExtraAtk);
}

std::string Describe(const BattleOperation& operation) {
    std::string text = EnumName(operation.OprType);
    // Only 0.0 is left out: team 0 with index 2 still gives 0.2.
    if (operation.TeamID != 0 || operation.CardIndex != 0)
        text += Concat(' ', operation.TeamID, '.', operation.CardIndex);
    AddUnless(text, "id", operation.IDParam);
    if (operation.Value != 0) text += Concat(' ', operation.Value);
    return text + DescribeExtras(operation);
}

std::string Describe(const ShopOperation& operation) {
    std::string text = EnumName(operation.OprType);
    if (operation.StartPos != ECardPosition::None)
        text += Concat(' ', EnumName(operation.StartPos), '.', operation.StartIndex);
    return text + DescribeExtras(operation);
}

}  // namespace wm
