#pragma once

#include "foundation/data/records.h"
#include "tools/bots/bot.h"

namespace wm {

/// Looks on while a bot plays. `BeforeRequest` comes right before each request, and one of the others right after.
class GameWatcher {
public:
    virtual ~GameWatcher() = default;

    virtual void BeforeRequest(const GameCoreLogic&) {}
    virtual void OnEntered(const GameCoreLogic&, const EnterGameResult&) {}
    /// The last move of each round is `EndTurn`: the team then stands as it will fight.
    virtual void OnMove(const GameCoreLogic&, const ShopMove&, const ShopAnswer&) {}
    /// After the last battle no game is running any more.
    virtual void OnBattle(const GameCoreLogic&, const BattleStartResult&) {}
    virtual void OnRoundStarted(const GameCoreLogic&, const StartRoundResult&) {}
};

struct GameOutcome {
    bool Won = false;
    int Rounds = 0;
    CardList LastTeam;  ///< The player's cards as they entered the last battle.
};

/// A game of draws never ends by itself.
constexpr int kMaxRoundsOfBotGame = 100;
/// Nor does a turn in which the abilities pay for every move.
constexpr int kMaxMovesOfBotTurn = 200;

/// Lets the bot play a new game of the level with the profile's current deck, and leaves no saved game behind. A
/// game that is stopped counts as not won. Broken data leaves it as an Error.
GameOutcome PlayGame(Bot& bot, const GameLevelData& level, GameWatcher& watcher);
GameOutcome PlayGame(Bot& bot, const GameLevelData& level);

}  // namespace wm
