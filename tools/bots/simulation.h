#pragma once

#include <functional>
#include <string>

#include "tools/bots/bot_game.h"

namespace wm {

class PlayerData;

/// Fills the current deck anew out of every card and food, and gives the player its cards.
void DrawDeck(PlayerData& player);

/// Many games of one level by one bot. The same settings on the same tables give the same games.
struct Simulation {
    struct Totals {
        int Games = 0;
        int Wins = 0;
        int Rounds = 0;
        std::vector<std::string> Errors;  ///< Of the games that broken data cut short. They count as lost.

        double WinRate() const { return Games > 0 ? static_cast<double>(Wins) / Games : 0; }
        double RoundsPerGame() const { return Games > 0 ? static_cast<double>(Rounds) / Games : 0; }
    };

    /// Needs the tables, the skills, the enemy library and a profile: a Sandbox has them all.
    Totals Run(GameWatcher& watcher) const;

    std::string BotName = "sensible";
    uint32_t Level = 1;
    int Games = 100;
    uint32_t Seed = 1;
    /// A new legal deck for each game, out of every card and food. Otherwise the profile's current deck is played.
    bool RandomDecks = false;
    std::function<void(const GameOutcome&)> OnGameOver;
};

/// A digest of every operation and every offer that the requests answered with. A change to the rules that is meant
/// to change nothing must keep it.
class Signature : public GameWatcher {
public:
    void OnEntered(const GameCoreLogic&, const EnterGameResult& result) override;
    void OnMove(const GameCoreLogic& logic, const ShopMove& move, const ShopAnswer& answer) override;
    void OnBattle(const GameCoreLogic&, const BattleStartResult& result) override;
    void OnRoundStarted(const GameCoreLogic& logic, const StartRoundResult& result) override;

    /// Sixteen hexadecimal digits.
    std::string Text() const;

private:
    void Add(std::string_view text);
    template <class Log>
    void AddOperations(const Log& log);
    void AddOffers(const CardList& cards, const ItemList& items);

    uint64_t mHash = 0xcbf29ce484222325;  // FNV-1a
};

}  // namespace wm
