#include <algorithm>
#include <cmath>

#include "engine/base/stopwatch.h"
#include "foundation/helpers/sys_random.h"
#include "rules/battle.h"
#include "rules/game_card.h"
#include "rules/pve_game.h"
#include "rules/team.h"
#include "tools/bots/sandbox.h"
#include "tools/bots/simulation.h"
#include "tools/cli/command.h"
#include "tools/cli/measuring.h"

namespace wm::tool {
namespace {

constexpr int kMidGameRound = 8;

/// Times every request of a bot's games, and keeps the full teams with a buff that it has in mid-game.
class Sampler : public GameWatcher {
public:
    void BeforeRequest(const GameCoreLogic&) override { mWatch = {}; }
    void OnEntered(const GameCoreLogic&, const EnterGameResult&) override { Stop(); }
    void OnMove(const GameCoreLogic&, const ShopMove&, const ShopAnswer&) override { Stop(); }
    void OnRoundStarted(const GameCoreLogic&, const StartRoundResult& result) override {
        Stop();
        mIsMidGame = result.GameRound == kMidGameRound;
    }
    void OnBattle(const GameCoreLogic&, const BattleStartResult& result) override {
        Stop();
        const CardList& cards = result.BattleData.Team1CardList;
        const bool hasBuff = std::any_of(cards.begin(), cards.end(), [](const CardPtr& card) { return card->Buff; });
        if (std::exchange(mIsMidGame, false) && hasBuff && Count(cards) == Team::CardSlotCount()) {
            Teams.emplace_back(PveGame::MY_TEAM_ID, nullptr).Cards = cards;
        }
    }

    Samples Microseconds;
    std::vector<Team> Teams;

private:
    void Stop() { Microseconds.Add(mWatch.Microseconds()); }

    Stopwatch mWatch;
    bool mIsMidGame = false;
};

/// Lets the teams fight each other, copying them for each battle as the game does. Returns the operations recorded.
int64_t Fight(const std::vector<Team>& teams, int battles) {
    PveGame game;
    Battle battle(game.IdGenerator, game);
    const auto fighters = [&](int teamID, ECardPosition position) {
        auto team = std::make_shared<Team>(teamID, &game.GameEventCenter);
        team->CopyFrom(teams[SysRandom::Range(0, Count(teams))], position);
        team->BattleDataRecorder.emplace();
        return team;
    };
    int64_t operations = 0;
    for (int i = 0; i < battles; ++i) {
        const auto result = std::make_shared<BattleResult>();
        const TeamPtr mine = fighters(PveGame::MY_TEAM_ID, ECardPosition::Team1);
        battle.Enter(mine, fighters(PveGame::ENEMY_TEAM_ID, ECardPosition::Team2), result);
        operations += result->Count();
    }
    return operations;
}

class BenchRulesCommand : public Command {
public:
    BenchRulesCommand() : Command("bench rules", "Time the rules' requests and mid-game battles, on one thread") {}

    void Declare(Options& options) override {
        options.Add("--games", mGames, "The sensible bot's games, whose requests are timed and whose teams fight");
        options.Add("--battles", mBattles, "The battles that are timed");
    }

    bool Run(Figures& figures) override {
        const Sandbox sandbox;
        Sampler sampler;
        const auto totals = Simulation{.Level = 50, .Games = mGames, .RandomDecks = true}.Run(sampler);
        if (!totals.Errors.empty()) throw Error(totals.Errors.front());
        if (sampler.Teams.empty() || mBattles <= 0) throw Error("Too few games or battles to measure");

        const Stopwatch watch;
        const int64_t operations = Fight(sampler.Teams, mBattles);
        figures.Set("battles_per_s", std::llround(mBattles * 1e6 / watch.Microseconds()));
        figures.Set("operations_per_battle", operations / mBattles);
        figures.Set("teams", sampler.Teams.size());
        figures.Set("requests", sampler.Microseconds.Size());
        figures.Set("request_p50_us", Rounded(sampler.Microseconds.Percentile(50)));
        figures.Set("request_p99_us", Rounded(sampler.Microseconds.Percentile(99)));
        return true;
    }

private:
    int mGames = 300;
    int mBattles = 50'000;
} command;

}  // namespace
}  // namespace wm::tool
