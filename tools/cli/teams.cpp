#include <algorithm>
#include <map>
#include <set>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/resources.h"
#include "foundation/data/static_data_mgr.h"
#include "rules/game_core_logic.h"
#include "rules/pve_game.h"
#include "rules/shop.h"
#include "rules/team_config_mgr.h"
#include "tools/bots/sandbox.h"
#include "tools/bots/simulation.h"
#include "tools/cli/command.h"

namespace wm::tool {
namespace {

/// Without a library the enemies are fierce. Here the bot reaches the late rounds, and loses enough to need them.
constexpr uint32_t kLevel = 15;
/// A team is filed under its own round first, and then fills scores that the rounds around it lack: the first levels
/// ask for weaker enemies than a round's own teams, and the last levels for stronger ones.
constexpr int kRoundShifts[] = {0, 1, -1, 2, -2, -3};

/// Early teams have few different scores, so they need several of each. Later the scores give the variety.
int TeamsOfOneScore(int round) {
    return round <= 6 ? TeamConfigMgr::相同分数最大配置数量 : 2;
}

/// Collects the bot's team of every round, as it will be when it is rebuilt from its file.
class TeamCollector : public GameWatcher {
public:
    void OnMove(const GameCoreLogic& logic, const ShopMove& move, const ShopAnswer&) override {
        if (move.Kind != EShopMove::EndTurn) return;
        const PveGame& game = *logic.Game();
        TeamConfigData config = TeamConfigData::Of(game.ShopOf(PveGame::MY_TEAM_ID)->Team, 0, 0);
        for (auto& card : config.CardList) {
            // Nothing puts a stored card's buff on it, so one that waits for that would only be for show.
            const BuffData* const buff = StaticDataMgr::Instance().BuffDataMap.Find(card.BuffID);
            if (buff && buff->TriggerType == ETriggerType::Buff被装载时) card.BuffID = 0;
        }
        if (!config.CardList.empty()) mPlayed.emplace_back(game.GameRound, std::move(config));
    }

    /// Returns the number of teams stored.
    int Store(const std::string& folder) const {
        std::map<std::pair<int, int>, std::set<std::string>> stored;  // By round and score.
        int count = 0;
        IdGenerator ids;
        for (const int shift : kRoundShifts) {
            for (const auto& [playedIn, config] : mPlayed) {
                const int round = std::clamp(playedIn + shift, 1, TeamConfigMgr::最大的回合数);
                const TeamPtr team = config.Build(PveGame::ENEMY_TEAM_ID, nullptr, ids);
                const int score = team->Score();
                std::set<std::string>& others = stored[{round, score}];
                const int room = shift == 0 ? TeamsOfOneScore(round) : 1;
                if (Count(others) >= room || !others.insert(config.Save()).second) continue;
                TeamConfigMgr::SaveTeamConfig(*team, round, score, folder);
                ++count;
            }
        }
        return count;
    }

private:
    std::vector<std::pair<int, TeamConfigData>> mPlayed;  ///< With their rounds.
};

class TeamsCommand : public Command {
public:
    TeamsCommand() : Command("teams", "Build the enemy library from the teams of the sensible bot") {}

    void Declare(Options& options) override {
        options.Add("--out", mOut, "The folder for the library, whose former teams are removed");
        options.Add("--games", mGames, "How many games the bot plays");
        options.Add("--seed", mSeed, "The same seed gives the same library");
    }

    bool Run(Figures& figures) override {
        const Sandbox sandbox(false);
        TeamCollector collector;
        const Simulation simulation{
            .Level = kLevel, .Games = mGames, .Seed = static_cast<uint32_t>(mSeed), .RandomDecks = true};
        const Simulation::Totals totals = simulation.Run(collector);
        if (!totals.Errors.empty()) throw Error(totals.Errors.front());

        for (int round = 1; round <= TeamConfigMgr::最大的回合数; ++round) {
            const std::string folder = Concat(mOut, "/", round);
            for (const std::string& name : Files::List(folder, ".bytes"))
                Files::Remove(Concat(folder, "/", name, ".bytes"));
        }
        Device::SetEditor(true);  // The writers are the editor's.
        figures.Set("games", totals.Games);
        figures.Set("teams", collector.Store(mOut));
        TeamConfigMgr::BuildAndSaveAllTeamConfigFile(mOut);
        return true;
    }

private:
    std::string mOut = Resources::Root() + "/TeamConfigs";
    int mGames = 300;
    int mSeed = 2;
} command;

}  // namespace
}  // namespace wm::tool
