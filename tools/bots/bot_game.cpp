/*
 * Plays one whole game on a single GameCoreLogic, alternating shop turns and battles until the
 * game is over or the round limit is reached, and calls the watcher around moves, battles and
 * round starts.
 */
#include "tools/bots/bot_game.h"

#include "rules/game_core_logic.h"
#include "rules/pending_pve_game.h"

namespace wm {
namespace {

void PlayTurn(Bot& bot, GameCoreLogic& logic, GameWatcher& watcher) {
    for (int moves = 1;; ++moves) {
        // Moves 1 to 199 are asked of the bot; move 200 is a default ShopMove, which is EndTurn,
        // so the loop is sure to stop.
        const ShopMove move = moves < kMaxMovesOfBotTurn ? bot.NextMove(ShopView::Of(logic)) : ShopMove{};
        watcher.BeforeRequest(logic);
        // Send runs before OnMove is entered, so the watcher gets the state after the move.
        watcher.OnMove(logic, move, Send(logic, move));
        if (move.Kind == EShopMove::EndTurn) return;
    }
}

}  // namespace

GameOutcome PlayGame(Bot& bot, const GameLevelData& level, GameWatcher& watcher) {
    GlobalData::DeletePendingPveGame();
    GameCoreLogic logic;
    watcher.BeforeRequest(logic);
    const auto entered = logic.EnterPveGame(&level);
    if (!entered) throw Error("The profile has no current deck");
    watcher.OnEntered(logic, *entered);

    for (int round = 1;; ++round) {
        PlayTurn(bot, logic, watcher);
        watcher.BeforeRequest(logic);
        const BattleStartResult battle = logic.BattleStart().value();
        watcher.OnBattle(logic, battle);
        if (battle.GameOver || round == kMaxRoundsOfBotGame) {
            logic.QuitPveGame(false);
            return {!battle.Team1RewardMap.empty(), round, battle.BattleData.Team1CardList};
        }
        watcher.BeforeRequest(logic);
        watcher.OnRoundStarted(logic, logic.StartRound().value());
    }
}

GameOutcome PlayGame(Bot& bot, const GameLevelData& level) {
    GameWatcher nobody;
    return PlayGame(bot, level, nobody);
}

}  // namespace wm
