/*
 * Takes the text of a trigger's condition apart when it is built, then answers whether it holds
 * for an event, an owner and a context. The constructor picks one test method by the text and
 * keeps it as a member pointer; Holds bundles its arguments into a Situation and calls that
 * method. The tests read only the stored parts and number and change nothing, so one condition can
 * be asked again and again. Where a test needs a game, team or shop that the context lacks, the
 * answer is false.
 */
#include "abilities/trigger_condition.h"

#include <algorithm>

#include "abilities/event_context.h"
#include "abilities/skill.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "rules/game_base.h"
#include "rules/game_card.h"
#include "rules/shop.h"

namespace wm {
namespace {

bool Mentions(std::string_view text, std::string_view word) {
    return text.find(word) != std::string_view::npos;
}

}  // namespace

// What one test looks at. It refers to the arguments of Holds, so it must not outlive that call.
struct TriggerCondition::Situation {
    const GameEvent& event;
    const GameCard& owner;
    const EventContext& context;

    const GameBase* Game() const { return context.Get(&Ctx::当前游戏对象); }
    const Shop* OwnShop() const { return Game() ? Game()->ShopOf(owner.TeamID) : nullptr; }

    template <class Predicate>
    bool TeamHas(Predicate predicate) const {
        const Team* team = context.OwnTeam();
        // Cards may hold null entries, which are skipped.
        return team && std::any_of(team->Cards.begin(), team->Cards.end(),
                                   [&](const CardPtr& card) { return card && predicate(card->Level); });
    }
    // Guards the lowest and highest tests: with no team, or none of the owner's level in it,
    // "nobody is lower" would otherwise be true of nothing.
    bool TeamHasOwnersLevel() const {
        return TeamHas([&](int level) { return level == owner.Level; });
    }
};

// FormOf must read mText, since `text` has been moved from by then. That works because mText is
// declared before mTest and so is initialised first.
TriggerCondition::TriggerCondition(std::string text) : mText(std::move(text)), mTest(FormOf(mText)) {
    if (!mTest) return;
    mParts = Split(mText, ":");
    // "每回合触发次数:小于:2" gives three parts and the number 2. "战斗中" gives one part and no number, which
    // does no harm as its test never asks for one.
    mNumber = ParseNumber<int>(Trim(mParts.back()));
}

TriggerCondition::Test TriggerCondition::FormOf(const std::string& text) {
    // Searched from the top, so a text that holds two of these keywords takes the form listed
    // first.
    constexpr std::pair<std::string_view, Test> kForms[] = {
        {"上一场战斗", &TriggerCondition::LastBattleEnded},
        {"有指定级别伙伴", &TriggerCondition::TeamHasLevel},
        {"购买指定阶", &TriggerCondition::SourceIsOfStage},
        {"每回合触发次数", &TriggerCondition::FiredThisRound},
        {"技能触发时机", &TriggerCondition::SourceSkillTriggersOn},
        {"卖出卡牌是X倍数", &TriggerCondition::SalesAreMultiple},
        {"等级最低", &TriggerCondition::OwnerIsLowest},
        {"等级最高", &TriggerCondition::OwnerIsHighest},
        {"队伍有空位", &TriggerCondition::TeamHasRoom},
        {"本回合花费金币达到", &TriggerCondition::SpendingReached},
        {"本回合花费金币可整除", &TriggerCondition::SpendingMetMultiple},
    };
    // These two must be the whole text, while the keywords of the table may stand anywhere in it.
    // "战斗中:1" therefore has no known form.
    if (text == "战斗中") return &TriggerCondition::InBattle;
    if (text == "商店中") return &TriggerCondition::InShop;
    for (const auto& [keyword, test] : kForms) {
        if (Mentions(text, keyword)) return test;
    }
    return nullptr;
}

bool TriggerCondition::Holds(const GameEvent& gameEvent, const GameCard& owner, const EventContext& context) const {
    return mText.empty() || (mTest && (this->*mTest)({gameEvent, owner, context}));
}

// Throws when the condition is tested, not when it is built, so a bad number shows up only once
// its test gets this far.
int TriggerCondition::StrictNumber() const {
    if (!mNumber) throw Error("A trigger's condition lacks its number: " + mText);
    return *mNumber;
}

// A missing, malformed or negative number and a wrong count of parts all come out as 0. The
// callers take 0 as "does not hold" and so never divide by it.
int TriggerCondition::PositiveArgument() const {
    return HasOneArgument() ? std::max(0, mNumber.value_or(0)) : 0;
}

bool TriggerCondition::LastBattleEnded(const Situation& now) const {
    if (!HasOneArgument() || !now.Game()) return false;
    const auto last = now.Game()->GameResultDic.find(now.owner.TeamID);
    if (last == now.Game()->GameResultDic.end()) return false;
    // The word need only occur within the argument. A text with several of them is judged by the
    // first in the order win, loss, draw.
    if (Mentions(mParts[1], "胜")) return last->second == EGameResult::Win;
    if (Mentions(mParts[1], "败")) return last->second == EGameResult::Lose;
    return Mentions(mParts[1], "平") && last->second == EGameResult::Draw;
}

bool TriggerCondition::InBattle(const Situation& now) const {
    return now.context.InBattle();
}

bool TriggerCondition::InShop(const Situation& now) const {
    return !now.context.InBattle();
}

bool TriggerCondition::TeamHasLevel(const Situation& now) const {
    // The number is read before the team is looked at: "有指定级别伙伴:x" is an Error even without a
    // team, while a text with no argument is just false.
    return HasOneArgument() && now.TeamHas([wanted = StrictNumber()](int level) { return level == wanted; });
}

bool TriggerCondition::SourceIsOfStage(const Situation& now) const {
    if (!HasOneArgument()) return false;
    const int stage = StrictNumber();
    return now.event.EventSrcCard && now.event.EventSrcCard->Proto->Stage == stage;
}

bool TriggerCondition::FiredThisRound(const Situation& now) const {
    if (mParts.size() != 3) return false;
    // Counts the firings of the owner, not of the event's source. With "小于:2" the counts 0 and 1
    // pass and 2 does not.
    const int fired = now.owner.SkillTriggerTimesThisRound;
    const int limit = StrictNumber();
    const std::string& word = mParts[1];
    if (word == "大于") return fired > limit;
    if (word == "大于等于") return fired >= limit;
    if (word == "等于") return fired == limit;
    if (word == "小于") return fired < limit;
    return word == "小于等于" && fired <= limit;
}

bool TriggerCondition::SourceSkillTriggersOn(const Situation& now) const {
    const CardPtr& source = now.event.EventSrcCard;
    if (!source) return false;
    if (!HasOneArgument()) {
        Log::Info("触发时机参数错误: " + mText);
        return false;
    }
    return source->Skill && ParseEnum<ETriggerType>(Trim(mParts[1])) == source->Skill->Proto->TriggerType;
}

bool TriggerCondition::SalesAreMultiple(const Situation& now) const {
    const int every = PositiveArgument();
    const Shop* shop = now.OwnShop();
    // With 3 this holds at 3, 6 and 9 sold cards. Zero sales are ruled out by themselves, because
    // 0 % 3 is 0 too.
    return every > 0 && shop && shop->PlayerSoldCardCount > 0 && shop->PlayerSoldCardCount % every == 0;
}

bool TriggerCondition::OwnerIsLowest(const Situation& now) const {
    // Ties count as lowest: with levels 1, 1 and 3, both cards of level 1 pass.
    return now.TeamHasOwnersLevel() && !now.TeamHas([&](int level) { return level < now.owner.Level; });
}

bool TriggerCondition::OwnerIsHighest(const Situation& now) const {
    return now.TeamHasOwnersLevel() && !now.TeamHas([&](int level) { return level > now.owner.Level; });
}

bool TriggerCondition::TeamHasRoom(const Situation& now) const {
    return now.context.OwnTeam() && now.context.OwnTeam()->HasEmptySlot();
}

bool TriggerCondition::SpendingReached(const Situation& now) const {
    const int goal = PositiveArgument();
    const Shop* shop = now.OwnShop();
    const auto& params = now.event.Params;
    // Holds only for the payment that crosses the goal. With a goal of 10, going from 8 to 12
    // passes, but the next payment starts at 12 and does not.
    return goal > 0 && shop && shop->SpendCoinCountThisRound >= goal && params.Has(&EventParam::oldValue) &&
           params.Get(&EventParam::oldValue) < goal;
}

bool TriggerCondition::SpendingMetMultiple(const Situation& now) const {
    const int every = PositiveArgument();
    const Shop* shop = now.OwnShop();
    if (every == 0 || !shop) return false;
    // The total before the payment counts too, so a payment that starts on a multiple passes once more.
    const int lastMultiple = shop->SpendCoinCountThisRound / every * every;
    // With 5, going from 3 to 7 passes because 5 lies between; from 6 to 9 fails, as the last
    // multiple, 5, is below 6. A payment across several multiples still passes just once.
    return lastMultiple > 0 && lastMultiple >= now.event.Params.Get(&EventParam::oldValue);
}

}  // namespace wm
