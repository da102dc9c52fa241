/*
 * Fills empty tables with cards, foods and buffs whose abilities are drawn from a seeded
 * generator, puts the cards and foods in the current deck and loads the skills. While a game is
 * then played on them, the watcher describes the shop as text before a request and compares that
 * text after a refused move; the team's text from the end of the turn is compared after the
 * battle. Failures are reported through gtest expectations, so play goes on after one.
 */
#include "tests/support/rules/random_tables.h"

#include <set>

#include "abilities/skill.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "profile/global_data.h"
#include "rules/buff.h"
#include "rules/game_core_logic.h"
#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

constexpr int kCards = 18, kFoods = 8, kBuffs = 6;

/// {0} is an amount, {1} the id of a card, food and buff alike, {2} a word that names a card, {3} a level.
constexpr std::string_view kCommands[] = {
    "addatk(value:{0})",
    "addhp(value:{0},ratio:store_coins_divided_by_3)",
    "addhp(value:{0})",
    "addatk(value:-{0},option:target_isnt_null_and_force_to_self)",
    "adddef(value:{0})",
    "addmindamage(value:{0})",
    "addextraatk(value:{0})",
    "damage(value:{0})",
    "damage(value:1)",
    "damage(percent:0.5,from:my_atk)",
    "damage(percent:{0},from:received_damage)",
    "addpetbyid(id:{1},level:{3},with_buff:{1})",
    "addpetbyid(id:{1},atk:copyatk(percent:{0},from:{2}))",
    "addrandpet(stg:2,lv:{3},atk:1,hp:{0})",
    "spitpet(level:{3},with_skill:true)",
    "changeallitemprice(value:-{0})",
    "copyskill(lv:2,from:{2})",
    "inflateitemeffect(percent:{0})",
    "addskilltriggertimes(value:{0})",
    "addskilltriggertimes(value:2,level:{3})",
    "addbuff(id:{1})",
    "copyatk(percent:{0},from:{2})",
    "copyhp(percent:0.5,from:{2},mode:set)",
    "addcoin(value:{0})",
    "addexp(value:{3})",
    "faint()",
    "additem(id:{1},count:{0})",
    "additem(copy_from:owner,price:0,can_replace:true)",
    "addranditem(count:{0})",
    "replaceitem(id:{1},count:{0})",
    "revivepet(atk:1,hp:1)",
    "setatk(value:{0},value_delta:{0})",
    "setpricedelta(value:-{0})",
    "changeproto(id:{1},level:{3})",
    "removebuff()",
    "stealrandomitem(count:{0},atk_hp_ratio:{0})",
    "randomposition()",
    "delay(time:0.5)",
};

// Writes random abilities. The results depend on the order of the draws, so adding, removing or
// moving a call of Below changes all that follows for the same seed. The kinds of formulas also
// draw differently, so one seed gives different tables for each.
class Author {
public:
    Author(uint32_t seed, EFormulas formulas) : mRandom(seed), mFormulas(formulas) {}

    // From 0 to bound - 1, so Below(3) is 0, 1 or 2; bound must be positive. The engine's numbers
    // are fixed by the C++ standard, whereas those of std::uniform_int_distribution vary between
    // libraries.
    int Below(int bound) { return static_cast<int>(mRandom() % bound); }

    AbilitySpec Ability() {
        static const std::string kConditions[] = {"战斗中",     "每回合触发次数:小于:3",  "等级最低",
                                                  "队伍有空位", "本回合花费金币可整除:4", "上一场战斗:败"};
        constexpr When kChaining[] = {When::晕厥时, When::受伤时, When::被召唤时, When::Buff被装载时, When::吃掉道具时};
        const bool isGreedy = mFormulas == EFormulas::Greedy;
        // Braces evaluate their fields from first to last, which keeps the draws in a fixed order.
        // Greedy takes two triggers in three from kChaining. Half the targets come from the first
        // 16 values and the rest from all 34, so the low ones are commoner.
        return {
            .when = isGreedy && Below(3) > 0 ? Pick(kChaining) : static_cast<When>(Below(19)),
            .whose = static_cast<Whose>(Below(8)),
            .condition = Below(5) == 0 ? Pick(kConditions) : "",
            .to = static_cast<EEffectTarget>(Below(2) == 0 ? Below(34) : Below(16)),
            .count = 1 + Below(isGreedy ? 7 : 3),
            .filter = Below(10) == 0 ? "hp>2" : "",
            .does = Formula(),
            .lasts = static_cast<Lasts>(Below(5)),
            .duration = Below(3),
            .times = 1 + Below(isGreedy ? 4 : 2),
        };
    }

private:
    template <class T, std::size_t N>
    const T& Pick(const T (&choices)[N]) {
        return choices[Below(N)];
    }

    std::string Command() {
        constexpr std::string_view kSources[] = {"skill_owner", "trigger_source", "my_team_front_one",
                                                 "enemy_team_highest_hp"};
        // One command in eight of the Greedy and Garbled kinds gets the largest int, to which not
        // even 1 can be added without overflow. Other amounts are 1 or 2.
        const bool isHuge = mFormulas != EFormulas::Sound && Below(8) == 0;
        const int amount = isHuge ? 2147483647 : 1 + Below(2);
        // kBuffs is the smallest of the three table sizes, so an id from 1 to 6 exists as a card,
        // a food and a buff, whichever the command asks for.
        const int id = 1 + Below(kBuffs);
        const std::string_view source = Pick(kSources);
        const int level = Below(5);
        return Format(Pick(kCommands), amount, id, source, level);
    }

    std::string Formula() {
        constexpr std::string_view kTests[] = {"scene==battle", "level>=2||stage<3", "level<3&&scene==shop"};
        // Both are drawn even where the text uses one, as the if() form and the patches below may
        // need the second.
        const std::string first = Command(), second = Command();
        std::string text = Below(2) == 0 ? first : first + ";" + second;
        if (Below(6) == 0) text = Format("if({0},{1},{2})", Pick(kTests), first, second);
        if (mFormulas == EFormulas::Garbled && Below(3) == 0) {
            // Replaces up to 3 characters at a random place, or inserts there when cut is 0. With
            // at 5, cut 1 and the patch ":", "faint()" becomes "faint:)". The last choice splices
            // in a whole command. No command is empty, so `at` is always inside the text, and
            // replace() stops at its end.
            const std::string patches[] = {"", "(", ")", ",", ":", ";", "==", "-", "9", "x", second};
            const int at = Below(Count(text));
            const int cut = Below(4);
            text.replace(at, cut, Pick(patches));
        }
        return text;
    }

    std::mt19937 mRandom;
    EFormulas mFormulas;
};

const Shop& ShopOf(const GameCoreLogic& logic) {
    return *logic.Game()->ShopOf(PveGame::MY_TEAM_ID);
}

// Checks that what stands in a slot knows its slot number, and that no ID occurs twice among team,
// shop cards, shop items and the buffs of the team, which share one set. Empty slots are passed
// over. The team's cards must also belong to team 1 and not have fainted.
void ExpectInOrder(const Shop& shop) {
    std::set<uint32_t> ids;
    const auto check = [&](const auto& row) {
        for (int slot = 0; slot < Count(row); ++slot) {
            if (!row[slot]) continue;
            EXPECT_EQ(row[slot]->Index, slot) << Describe(shop);
            EXPECT_TRUE(ids.insert(row[slot]->ID).second) << Describe(shop);
        }
    };
    check(shop.Team.Cards);
    check(shop.ShopCards);
    check(shop.ShopItems);
    for (const CardPtr& card : shop.Team.GetOnlyCards()) {
        EXPECT_TRUE(card->Position == ECardPosition::Team1 && card->TeamID == 1) << Describe(shop);
        EXPECT_TRUE(!card->Buff || ids.insert(card->Buff->ID).second) << Describe(shop);
        EXPECT_FALSE(card->HasFainted()) << Describe(shop);
    }
}

}  // namespace

// The tables must be empty first, because skill ids are counted on from the size of SkillDataMap.
void StartRandomRules(uint32_t seed, EFormulas formulas) {
    StartEmptyRules();
    Author author(seed, formulas);
    StaticDataMgr& tables = StaticDataMgr::Instance();
    CardGroupData& deck = *GlobalData::PlayerData.GetCurrentCardGroup();
    for (uint32_t id = 1; id <= kCards; ++id) {
        CardData& row = tables.CardDataMap[id];
        row.ID = id;
        // Spreads the 18 cards evenly, three to a stage: id 1 gets stage 2, id 5 stage 6 and id 6
        // stage 1.
        row.Stage = 1 + id % 6;
        row.Atk = 1 + author.Below(4);
        row.Hp = 1 + author.Below(6);
        row.Visible = true;
        row.RaceType = static_cast<ECardRaceType>(id % 4);
        // The three skills of a card are drawn separately and are not levels of one ability. Card
        // 1 gets skills 1 to 3, card 2 gets 4 to 6, and so on up to 54.
        for (uint32_t* skillID : {&row.SkillID1, &row.SkillID2, &row.SkillID3}) {
            *skillID = Count(tables.SkillDataMap) + 1;
            tables.SkillDataMap[*skillID] = SkillRow(*skillID, author.Ability());
        }
        deck.Cards.Add(id);
        GlobalData::PlayerData.GameCardLevelMap[id] = 2;
    }
    for (uint32_t id = 1; id <= kFoods; ++id) {
        // Overrides the target that was drawn: foods 1, 4, 5 and 8 get 指定的单位, 2 and 6 get 任意己方,
        // and 3 and 7 get the last.
        constexpr EEffectTarget kForFood[] = {指定的单位, 指定的单位, 任意己方, 所有当前和未来商店单位};
        AbilitySpec food = author.Ability();
        food.to = kForFood[id % 4];
        tables.ItemDataMap[id] = FoodRow(id, food);
        deck.Items.Add(id);
    }
    for (uint32_t id = 1; id <= kBuffs; ++id) tables.BuffDataMap[id] = BuffRow(id, author.Ability());
    // Comes after the last row, so that the skills are loaded from complete tables.
    SkillMgr::LoadAllSkills();
}

// Must run before the move that OnMove judges, since it takes the text that a refused move is
// compared with. Without a game there is no shop to look at.
void InvariantWatcher::BeforeRequest(const GameCoreLogic& logic) {
    if (!logic.Game()) return;
    ExpectInOrder(ShopOf(logic));
    mShopBefore = Describe(ShopOf(logic));
}

// A refused move must leave the shop reading exactly as before and log no operations. For EndTurn
// the team is described after the move, so that changes made by ending the turn are not blamed on
// the battle.
void InvariantWatcher::OnMove(const GameCoreLogic& logic, const ShopMove& move, const ShopAnswer& answer) {
    ++(answer.Accepted ? Accepted : Refused);
    if (move.Kind == EShopMove::EndTurn) mTeamBefore = Describe(ShopOf(logic).Team.Cards);
    if (answer.Accepted) return;
    EXPECT_EQ(Describe(ShopOf(logic)), mShopBefore) << "after a refused " << EnumName(move.Kind);
    EXPECT_EQ(answer.Operations->Count(), 0) << "after a refused " << EnumName(move.Kind);
}

// The battle must close with its result and leave the shop's team as it was after EndTurn. There
// may be no game left by now, and then there is no team to compare.
void InvariantWatcher::OnBattle(const GameCoreLogic& logic, const BattleStartResult& result) {
    EXPECT_EQ(result.BattleResult->Last()->OprType, EBattleOperationType::战斗结果);
    if (logic.Game()) {
        EXPECT_EQ(Describe(ShopOf(logic).Team.Cards), mTeamBefore) << "after a battle";
    }
}

}  // namespace wm::test
