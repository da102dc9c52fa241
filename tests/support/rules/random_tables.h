#pragma once

#include <cstdint>

#include "tools/bots/bot_game.h"

/// Whole games on tables made up from a seed, to meet combinations that nobody would think of.
namespace wm::test {

enum class EFormulas {
    Sound,   ///< Well-formed and modest, of every command word, under any trigger and target rule.
    Greedy,  ///< The same, but mostly on triggers that set each other off, many times over, with huge numbers.
    Garbled  ///< Cut, spliced and misspelt.
};

/// Starts the profile with a current deck of all the cards and foods. A broken skill leaves it as an Error.
void StartRandomRules(uint32_t seed, EFormulas formulas);

/// Fails the test when a request breaks what must always hold.
class InvariantWatcher : public GameWatcher {
public:
    void BeforeRequest(const GameCoreLogic& logic) override;
    void OnMove(const GameCoreLogic& logic, const ShopMove& move, const ShopAnswer& answer) override;
    void OnBattle(const GameCoreLogic& logic, const BattleStartResult& result) override;

    int Accepted = 0;
    int Refused = 0;

private:
    std::string mShopBefore;
    std::string mTeamBefore;
};

}  // namespace wm::test
