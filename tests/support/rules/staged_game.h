#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rules/game_card.h"
#include "rules/game_item.h"
#include "rules/pve_game.h"
#include "rules/shop.h"
#include "tests/support/data/game_data.h"
#include "tests/support/logged_errors.h"
#include "tools/bots/describe.h"

/// A shop or a battle set up by hand, on tables that hold only what the test names.
namespace wm::test {

using enum EEffectTarget;
using When = ETriggerType;
using Whose = ETriggerSource;
using Lasts = EEffectDuationType;

/// A skill, a buff or (without the trigger) a food. No formula, no ability.
struct AbilitySpec {
    When when = When::回合结束时;
    Whose whose = Whose::自身;
    std::string condition;
    EEffectTarget to = 自身;
    int count = 1;
    std::string filter;
    std::string does;
    Lasts lasts = Lasts::Forever;
    int duration = 1;
    int times = 1;
    std::string moreTimes;
};

/// A card with rows of its own. The default is an empty slot.
struct CardSpec {
    int atk = 0;
    int hp = 0;
    AbilitySpec skill;
    AbilitySpec buff;
    int level = 1;
    int stage = 1;
    int def = 0;
    ECardRaceType race = ECardRaceType::陆地;
    bool lucky = false;   ///< Wins every roll of its race effect.
    uint32_t twinOf = 0;  ///< Is of that card's kind.
};

/// The team's cards are numbered from 101, the enemies from 201, the offers from 301 and the foods (at 3 coins) from
/// 401. That number is the id of the instance, of its row, of its buff and of its first skill; the same skill at
/// levels 2 and 3 has 1000 and 2000 more. What the game itself makes is numbered from 1.
struct Layout {
    std::vector<CardSpec> team;
    std::vector<CardSpec> enemies;
    std::vector<CardSpec> offers;
    std::vector<AbilitySpec> foods;
    int coins = 10;
};

// Rows that every layout has. The shop restocks two tokens and one plain food.
constexpr uint32_t kToken = 9;      ///< 2/3, the only card of stage 6, without skills.
constexpr uint32_t kPlainFood = 1;  ///< "addhp(value:1)"
constexpr uint32_t kArmour = 5;     ///< A buff that gives 2 defence when it is put on; food 3 gives it.
constexpr uint32_t kIdleBuff = 50;  ///< Never fires; food 2 gives it.

/// Requests answer with their operations as Describe gives them, between "; ".
class StagedGame {
public:
    /// Replaces the tables, so only one can be in use at a time.
    explicit StagedGame(const Layout& layout);

    /// A card or an enemy of the layout, wherever it is by now.
    const CardPtr& Card(uint32_t id) const { return mCards.at(id); }
    Shop& TheShop() const { return *Game.ShopOf(1); }
    /// "2/3 - 4/1 - -": the attack and health in the shop team's slots.
    std::string TeamStats() const;

    std::string Buy(int offer, int slot);
    std::string Feed(int food, int slot);
    std::string Move(int from, int to);
    std::string Sell(int slot);
    std::string EndRound();
    std::string NextRound();
    /// The team's own cards fight, not copies, so that they can be looked at afterwards.
    std::string Fight();
    /// The operations of a fight's step 0.
    std::string OpenFight();

    PveGame Game;
    TeamPtr Fighters;
    TeamPtr Enemies;

private:
    template <class Request>
    std::string Ask(Request request);

    std::map<uint32_t, CardPtr> mCards;
};

/// Spells out "~": a change signed by the first run of an ability of the player's front card.
std::string Signed(std::string_view operations);

/// A table row for these.
SkillData SkillRow(uint32_t id, const AbilitySpec& spec);
BuffData BuffRow(uint32_t id, const AbilitySpec& spec);
ItemData FoodRow(uint32_t id, const AbilitySpec& spec);

/// Starts the profile on tables with the constants, levels 1 and 2, three rounds and the race chances: 100% at
/// quality 1, 25% at quality 2. There are no cards, foods, buffs, skills or stored enemies yet.
void StartEmptyRules();

}  // namespace wm::test
