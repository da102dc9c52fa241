// Which cards an effect acts on, and which card it copies from.
#include <algorithm>
#include <map>

#include "abilities/effects/effect_base.h"
#include "abilities/event_context.h"
#include "abilities/formula/string_helper.h"
#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "rules/draw.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {
namespace {

constexpr float kMaxMisspeltShare = 0.8f;
constexpr int kBackward = 1;  ///< From slot 0 toward the last.
constexpr int kForward = -1;

using Stat = int GameCard::*;

// A lasting empty row. SlotsOf returns a reference and TargetSelector keeps it, so a temporary
// would dangle here.
const CardList kNoSlots;

const CardList& SlotsOf(const Team* team) {
    return team ? team->Cards : kNoSlots;
}

CardList Just(const CardPtr& card) {
    return card ? CardList{card} : CardList();
}

/// The present cards that `accepts` lets through, in slot order.
template <class Predicate>
CardList Where(const CardList& slots, Predicate accepts) {
    CardList cards;
    cards.reserve(slots.size());
    for (const CardPtr& card : slots) {
        // Slots may be null, so presence is tested before the predicate gets a reference.
        if (card && accepts(*card)) cards.push_back(card);
    }
    return cards;
}

/// The card that beats the others in that value; between equals the earlier.
template <class Beats>
CardPtr Best(const CardList& cards, Stat stat, Beats beats) {
    // min_element returns the first of equals, and with std::greater the "smallest" is the highest
    // value: of 3, 7, 7 it picks the first 7.
    const auto best = std::min_element(
        cards.begin(), cards.end(), [&](const CardPtr& a, const CardPtr& b) { return beats((*a).*stat, (*b).*stat); });
    return best == cards.end() ? nullptr : *best;
}

CardPtr Highest(const CardList& cards, Stat stat) {
    return Best(cards, stat, std::greater());
}

CardPtr Lowest(const CardList& cards, Stat stat) {
    return Best(cards, stat, std::less());
}

/// Applies one target rule to the situation that a context describes.
class TargetSelector {
public:
    // The selector keeps references to the context, the filter and the rows, and a plain pointer
    // to the skill card, so it must not outlive the call that made it. A missing team or shop
    // becomes an empty row, which spares the rules a null check.
    TargetSelector(const EventContext& context, const CardFilterDelegate& filter, int count)
        : mContext(context),
          mFilter(filter),
          mCount(count),
          mSelf(context.SkillCard().get()),
          mOwn(SlotsOf(context.OwnTeam())),
          mEnemy(SlotsOf(context.EnemyTeam())),
          mOffers(context.Get(&Ctx::商店) ? context.Get(&Ctx::商店)->ShopCards : kNoSlots) {}

    /// Food has no place of its own, and knows only three rules.
    CardList SelectForItem(EEffectTarget rule, const GameEvent& use) const {
        // None of these rules asks the caller's filter, so a wish such as "only the living" has no
        // effect on food.
        switch (rule) {
            case EEffectTarget::任意己方: return Draw::Distinct(Slots::Occupants(mOwn), mCount);
            case EEffectTarget::所有当前和未来商店单位: return Slots::Occupants(mOffers);
            case EEffectTarget::指定的单位: return Just(use.EventTargetCard);
            default: return {};
        }
    }

    CardList Select(EEffectTarget rule) const {
        using enum EEffectTarget;
        const auto anyCard = [](const GameCard&) { return true; };
        // Compared by address. Without a skill card mSelf is null and nobody is left out.
        const auto notSelf = [this](const GameCard& card) { return &card != mSelf; };
        const auto standing = [](const GameCard& card) { return !card.IsDead(); };
        switch (rule) {
            // This rule and the next two name one card directly and skip the filter, so a fallen
            // card can still be its own target. A null card gives an empty list.
            case 自身: return Just(mContext.SkillCard());
            case 触发源单位: return Just(mContext.Get(&Ctx::事件源卡牌));
            case 攻击源: return Just(mContext.Get(&Ctx::伤害来源));
            // The eater is taken out before the draw, so it cannot use up one of the count.
            case 任意己方: return Draw::Distinct(WithoutEater(Passing(mOwn)), mCount);
            case 任意敌人: return Draw::Distinct(Passing(mEnemy), mCount);
            case 随机当前商店单位: return Draw::Distinct(Passing(mOffers), mCount);
            case 前方单位: return NextToSelf(kForward);
            case 后方单位: return NextToSelf(kBackward);
            case 相邻单位: return Neighbours();
            // The walks differ in whom they let through: from the own front the skill card itself
            // may be taken, from the own back it may not, and from the enemy front the dead are
            // passed over even when there is no filter.
            case 我方前数单位: return Walk(mOwn, kBackward, anyCard);
            case 我方后数单位: return Walk(mOwn, kForward, notSelf);
            case 敌方前数单位: return Walk(mEnemy, kBackward, standing);
            case 敌方后数单位: return Walk(mEnemy, kForward, anyCard);
            case 商店前数单位: return Walk(mOffers, kBackward, notSelf);
            case 商店后数单位: return Walk(mOffers, kForward, notSelf);
            case 所有单位: return Everyone();
            case 所有我方单位: return Passing(mOwn);
            case 除自己外所有我方单位: return WithoutEater(Friends());
            case 所有敌方单位: return Passing(mEnemy);
            case 所有当前商店单位: return Passing(mOffers);
            // Unlike the rule above, this one does not ask the filter.
            case 所有当前和未来商店单位: return Slots::Occupants(mOffers);
            case 己方生命值最高单位: return Just(Highest(Passing(mOwn), &GameCard::Hp));
            case 己方生命值最低单位: return Just(Lowest(Passing(mOwn), &GameCard::Hp));
            case 己方攻击力最高单位: return Just(Highest(Passing(mOwn), &GameCard::Atk));
            case 己方攻击力最低单位: return Just(Lowest(Passing(mOwn), &GameCard::Atk));
            case 敌方生命值最高单位: return Just(Highest(Passing(mEnemy), &GameCard::Hp));
            case 敌方生命值最低单位: return Just(Lowest(Passing(mEnemy), &GameCard::Hp));
            case 敌方攻击力最高单位: return Just(Highest(Passing(mEnemy), &GameCard::Atk));
            case 敌方攻击力最低单位: return Just(Lowest(Passing(mEnemy), &GameCard::Atk));
            // Counted among the occupants rather than by slot number, so this is the second enemy
            // present. Passing drops a null.
            case 敌方第二排: return Passing({Slots::Get(Slots::Occupants(mEnemy), 1)});
            case 每个等级指定数量的伙伴: return FriendsOfEachLevel();
            // A named unit comes only with the use of an item, in SelectForItem; here these rules
            // choose nobody.
            case 无:
            case 未来商店的单位:
            case 指定的单位: break;
        }
        return {};
    }

private:
    // An empty filter lets every present card through.
    bool Passes(const CardPtr& card) const { return card && (!mFilter || mFilter(*card)); }

    CardList Passing(const CardList& slots) const {
        return Where(slots, [&](const GameCard& card) { return !mFilter || mFilter(card); });
    }

    CardList Friends() const {
        if (!mSelf) return {};
        return Where(Passing(mOwn), [&](const GameCard& card) { return &card != mSelf; });
    }

    /// For a card that a merge has just eaten, the eater is as good as itself.
    CardList WithoutEater(CardList cards) const {
        if (mSelf && mContext.Get(&Ctx::技能源卡牌正在被吃)) {
            // Compared by place, since the eater is another object than the eaten card but stands
            // at the same index and position. The lambda follows each pointer unchecked, which
            // relies on Passing having dropped the empty slots.
            std::erase_if(cards, [&](const CardPtr& card) {
                return card->Index == mSelf->Index && card->Position == mSelf->Position;
            });
        }
        return cards;
    }

    CardList Everyone() const {
        // A copy, so that adding the enemies does not change the team's row. Own cards come first
        // in the result.
        CardList slots = mOwn;
        slots.insert(slots.end(), mEnemy.begin(), mEnemy.end());
        return Passing(slots);
    }

    /// The cards in the next slots; an empty slot uses up one of the count.
    CardList NextToSelf(int direction) const {
        CardList cards;
        // With the skill card in slot 2 and a count of 2, forward looks at slots 1 and 0. If slot
        // 1 is empty, only the card in slot 0 is returned; the search does not reach further to
        // make up for it.
        for (int distance = 1; mSelf && distance <= mCount; ++distance) {
            const int slot = mSelf->Index + direction * distance;
            // Only the end that the walk is heading for needs testing.
            if (direction == kForward ? slot < 0 : slot >= Count(mOwn)) break;
            if (Passes(Slots::Get(mOwn, slot))) cards.push_back(mOwn[slot]);
        }
        return cards;
    }

    /// Behind, then in front. In front of the front card stands the enemy.
    CardList Neighbours() const {
        if (!mSelf) return {};
        const CardPtr& inFront = mSelf->Index == 0 ? Slots::Get(mEnemy, 0) : Slots::Get(mOwn, mSelf->Index - 1);
        return Passing({Slots::Get(mOwn, mSelf->Index + 1), inFront});
    }

    /// From one end of the row. The count starts at the first card taken; from there an empty slot uses one up.
    template <class Predicate>
    CardList Walk(const CardList& slots, int direction, Predicate qualifies) const {
        CardList cards;
        // In an empty row the backmost slot comes out as -1, and InRange ends the loop before
        // anything is read.
        int slot = direction == kBackward ? 0 : Count(slots) - 1;
        for (int counted = 0; counted < mCount && InRange(slots, slot); slot += direction) {
            if (Passes(slots[slot]) && qualifies(*slots[slot])) cards.push_back(slots[slot]);
            // With a count of 2 and the row [empty, A, empty, B] from the front, slot 0 is free of
            // charge, A counts one, the gap after it counts two, and B is not reached. A card that
            // is refused after the first one taken uses up the count as well.
            if (!cards.empty()) ++counted;
        }
        return cards;
    }

    /// The count is that of the card's skill, also when it is its buff that asks.
    CardList FriendsOfEachLevel() const {
        if (!mSelf || !mSelf->Skill) return {};
        std::map<int, int> seenOfLevel;
        // Relies on Where asking once for each card in slot order. With a limit of 1 and friends
        // of levels 1, 1 and 2, the first of level 1 and the one of level 2 are kept.
        return Where(Friends(), [&](const GameCard& card) {
            return ++seenOfLevel[card.Level] <= mSelf->Skill->Proto->TargetCount;
        });
    }

    const EventContext& mContext;
    const CardFilterDelegate& mFilter;
    int mCount;
    const GameCard* mSelf;
    const CardList& mOwn;
    const CardList& mEnemy;
    const CardList& mOffers;
};

void KeepSkillsTriggeredBy(const std::string& triggerName, CardList& cards) {
    const auto trigger = ParseEnum<ETriggerType>(Trim(triggerName));
    // An unknown trigger name leaves the cards as they are.
    if (!trigger) return;
    // Cards without a skill stay in the list.
    std::erase_if(cards,
                  [&](const CardPtr& card) { return card->Skill && card->Skill->Proto->TriggerType != trigger; });
}

/// Says whether the filter is of the form `prefix` and a number.
template <class ValueOf>
bool KeepAbove(std::string_view filter, std::string_view prefix, ValueOf valueOf, CardList& cards) {
    // The result tells whether the form was recognised, not whether cards went. "hp>5" drops a
    // card with 5 and keeps one with 6. When no number can be read after the prefix, nothing is
    // dropped, yet the caller takes the filter as handled.
    if (!filter.starts_with(prefix)) return false;
    if (const auto floor = ParseNumber<int>(filter.substr(prefix.size()))) {
        std::erase_if(cards, [&](const CardPtr& card) { return valueOf(*card) <= *floor; });
    }
    return true;
}

// Expects a word from Stringlist. The tests run from the special to the general, and whatever
// passes them all is treated as "my_team_front_one".
CardPtr CardNamed(std::string_view word, const EventContext& context) {
    const CardPtr& self = context.SkillCard();
    if (word == "skill_owner") return self;
    if (word == "trigger_source") return context.Get(&Ctx::事件源卡牌);

    const bool isOwnSide = word.starts_with("my_");
    const CardList side = Slots::Occupants(SlotsOf(isOwnSide ? context.OwnTeam() : context.EnemyTeam()));
    const CardList others = Where(side, [&](const GameCard& card) { return &card != self.get(); });
    if (word.ends_with("_highest_hp")) return Highest(others, &GameCard::Hp);
    if (word.ends_with("_highest_atk")) return Highest(others, &GameCard::Atk);
    // When the skill card itself is first, the answer is nobody, not the next card.
    if (word.ends_with("_first")) return Slots::Get(side, 0) == self ? nullptr : Slots::Get(side, 0);

    // The list keeps slot order, so its last card is the nearest: with the skill card in slot 3
    // and others in 0 and 1, it is the one in slot 1. Without a skill card nobody is in front.
    const CardList inFront = Where(others, [&](const GameCard& card) { return self && card.Index < self->Index; });
    return inFront.empty() ? nullptr : inFront.back();
}

}  // namespace

// CardNamed takes these words apart by prefix and ending, so a new word must fit its tests or
// needs one of its own.
const std::vector<std::string> EffectBase::Stringlist = {
    "skill_owner",   "trigger_source",        "my_team_highest_hp",     "my_team_highest_atk", "my_team_front_one",
    "my_team_first", "enemy_team_highest_hp", "enemy_team_highest_atk", "enemy_team_first",
};

CardList EffectBase::GetTargetCards(const EventContext& context, const CardFilterDelegate& filter) const {
    const TargetSelector selector(context, filter, EffectTargetCount);
    // The context must carry an event, also when only a condition is being judged, because its
    // type decides which set of rules applies.
    const GameEvent& event = *context.Get(&Ctx::事件源);
    CardList cards = event.EventType == EGameEventType::使用道具 ? selector.SelectForItem(EffectTarget, event)
                                                                 : selector.Select(EffectTarget);
    // Runs after the count has been applied and finds no replacements: two chosen cards with 3 and
    // 9 health under "hp>5" leave one target.
    if (!ExtraTargetFilter.empty()) ProcessExtraTargetFilter(context, cards);

    // A card that was just eaten may still be found by a rule; the first one so marked is taken
    // out.
    const auto eaten = std::find_if(cards.begin(), cards.end(),
                                    [](const CardPtr& card) { return card->GetExtraInfo(&CardInfo::刚被吃掉的卡); });
    if (eaten != cards.end()) cards.erase(eaten);
    return cards;
}

void EffectBase::ProcessExtraTargetFilter(const EventContext&, CardList& targetCards) const {
    // Without spaces, "hp > 5" and "hp>5" read the same.
    const std::string written = ReplaceAll(ExtraTargetFilter, " ", "");
    if (written.find("技能触发时机") != std::string::npos) {
        const auto parts = Split(written, ":");
        if (parts.size() == 2) return KeepSkillsTriggeredBy(parts[1], targetCards);
        return Log::Info("额外目标过滤条件格式错误: " + ExtraTargetFilter);
    }
    // Lowered only here, so the trigger name above is parsed as it was written.
    const std::string filter = ToLower(written);
    const auto hpOf = [](const GameCard& card) { return card.Hp; };
    const auto stageOf = [](const GameCard& card) { return card.Proto->Stage; };
    if (KeepAbove(filter, "hp>", hpOf, targetCards) || KeepAbove(filter, "stage>", stageOf, targetCards)) return;
    Log::Info("未实现的额外目标过滤条件: " + ExtraTargetFilter);
}

CardPtr EffectBase::GetCopySourceCard(const std::string& copyFromString, const EventContext& context) {
    if (std::find(Stringlist.begin(), Stringlist.end(), copyFromString) != Stringlist.end()) {
        return CardNamed(copyFromString, context);
    }
    const std::string meant = StringHelper::GetMostMatchString(copyFromString, Stringlist, kMaxMisspeltShare);
    // No word was close enough, so the caller gets null and must be ready for it.
    if (meant.empty()) {
        Log::Info("复制源卡牌配置字符串无法识别:" + copyFromString);
        return nullptr;
    }
    Log::Info(Concat("复制源卡牌配置字符串有误:", copyFromString, " ，已自动修正为:", meant));
    return CardNamed(meant, context);
}

}  // namespace wm
