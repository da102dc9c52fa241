/*
 * Checks how the enemy team for a round comes about, either grown from the player's own cards or
 * taken from teams stored as files. The first tests use small tables and scripted draws, so the
 * resulting cards and ids can be written down exactly. The fixture stores teams in a temporary
 * folder, builds their list and reloads it, and then looks teams up by round and score.
 */
#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/resources.h"
#include "engine/base/temp_folder.h"
#include "rules/team_config_mgr.h"
#include "tests/support/rules/staged_game.h"

namespace wm::test {
namespace {

std::string EnemyOf(StagedGame& staged, int round) {
    const Team& mine = staged.TheShop().Team;
    return Describe(staged.Game.MakeAnEnemyTeam(mine, 2, round, nullptr, staged.Game.IdGenerator)->Cards);
}

TEST(Enemy, PowerCountsForMoreInLaterRounds) {
    const StagedGame staged({.team = {{50, 51}}});
    // The team counts 50 + 51 = 101. Rounds 3, 6 and 10 each add a tenth of that, giving 111.1,
    // 121.2 and 131.3, of which the fraction is dropped.
    const std::pair<int, int> cases[] = {{2, 101}, {3, 111}, {5, 111}, {6, 121}, {9, 121}, {10, 131}};
    for (const auto& [round, power] : cases)
        EXPECT_EQ(PveGame::EstimateTeamPowerScore(staged.Fighters.get(), round), power);
    EXPECT_EQ(staged.Game.GetRoundEnemyFactor(1), 4);
    EXPECT_EQ(staged.Game.GetRoundEnemyFactor(21), 1);
}

TEST(Enemy, TheVeryFirstIsHarmless) {
    StartGameData("Card: [{ID: 1006, Atk: 5, Hp: 5}, {ID: 1012, Atk: 5, Hp: 5}]");
    GameLevelData level;
    level.ID = 1;
    PveGame game;
    game.GameLevelDataProto = &level;
    const TeamPtr two = game.MakeAnEnemyTeam(Team(1, nullptr), 2, 1, nullptr, game.IdGenerator);
    EXPECT_EQ(Describe(two->Cards), "#1 1006 L1 1/1 | #2 1012 L1 1/1 | - | - | -");
    // An empty team met two enemies, but a team of one meets one. Its id is 3 because the game's
    // generator runs on between the calls.
    two->RemoveCardByIndex(0);
    EXPECT_EQ(Describe(game.MakeAnEnemyTeam(*two, 2, 1, nullptr, game.IdGenerator)->Cards),
              "#3 1006 L1 1/1 | - | - | - | -");
}

TEST(Enemy, IsMadeOfThePlayersStagesAndGrownToTheWantedScore) {
    // Twice the player's 10 is wanted. The two drawn give 10; a copy of the 1/1 makes 12, one of the 4/4 then 20.
    StagedGame staged({.team = {{1, 1}, {.atk = 4, .hp = 4, .stage = 2}}});
    {
        const ScriptedDraws draws{0, 0, 0, 0, 1, 0};
        EXPECT_EQ(EnemyOf(staged, 1), "#2 102 L1 4/4 | #1 101 L1 1/1 | #3 101 L1 1/1 | #4 102 L1 4/4 | -");
    }
    // At 18 another 4/4 would overshoot by more than a tenth, so it is merged.
    const ScriptedDraws draws{0, 0, 0, 0, 0, 0};
    // A second extra 4/4 would make 26 where 20 is wanted. Merged into the first one it adds just
    // 1/1, so the team scores 10 + 2 + 8 = 20.
    EXPECT_EQ(EnemyOf(staged, 1), "#6 102 L1+1 5/5 | #5 101 L1 1/1 | #7 102 L1 4/4 | - | -");
}

/// The library's writers and its reader, on a temporary folder.
class EnemyLibrary : public testing::Test {
protected:
    EnemyLibrary() {
        // Teams are written in editor mode only, so without this Store would leave no file.
        Device::SetEditor(true);
        Resources::AddRoot(mRoot.Path());
    }
    ~EnemyLibrary() override {
        Device::SetEditor(false);
        // A destructor's body runs before its members are destroyed, so the root is unregistered
        // while the folder still exists.
        Resources::RemoveRoot(mRoot.Path());
    }

    void Store(int round, int score) { TeamConfigMgr::SaveTeamConfig(*mStaged.Fighters, round, score, mFolder); }
    void Publish() {
        TeamConfigMgr::BuildAndSaveAllTeamConfigFile(mFolder);
        TeamConfigMgr::Reset(true);
    }
    static int ScoreFound(int round, int score) {
        const auto team = TeamConfigMgr::GetTeamConfig(round, score);
        return team ? team->TotalScore : -1;
    }

    TempFolder mRoot;
    std::string mFolder = mRoot.Path("TeamConfigs");
    StagedGame mStaged{
        {.team = {{}, {.atk = 1, .hp = 2, .buff = {.to = 无, .count = 0, .does = "faint()"}, .level = 2}}}};
};

TEST_F(EnemyLibrary, FindsTheNearestScoreAboveBeforeBelow) {
    for (const int score : {100, 104, 200}) Store(2, score);
    Store(20, 100);
    Publish();
    // For 102 both 100 and 104 are 2 away and the higher wins; for 101 the lower is nearer. In
    // round 2 a team 9 away is still taken and one 10 away is not, while round 25 finds the team
    // of round 20 up to 44 away.
    const std::tuple<int, int, int> cases[] = {{2, 101, 100}, {2, 102, 104},  {2, 209, 200}, {2, 210, -1},
                                               {3, 100, -1},  {25, 144, 100}, {25, 145, -1}};
    for (const auto& [round, wanted, found] : cases) EXPECT_EQ(ScoreFound(round, wanted), found) << wanted;
}

TEST_F(EnemyLibrary, KeepsFourTeamsOfAScoreAndNoneOutsideTheEditor) {
    for (int i = 0; i < 5; ++i) Store(1, 7);
    Device::SetEditor(false);
    Store(1, 8);
    EXPECT_EQ(Files::List(mFolder + "/1", ".bytes"), (std::vector<std::string>{"7-0", "7-1", "7-2", "7-3"}));
    EXPECT_EQ(CountLogged("该回合和分数的队伍配置已满，无法保存1:7"), 1);
}

TEST_F(EnemyLibrary, AStoredTeamFightsUnfedAtItsLevel) {
    Store(1, 6);
    Publish();
    // The file keeps the level but not the stats: the 1/2 from the table grows by 2 for level 2.
    // The empty first slot stays empty.
    EXPECT_EQ(EnemyOf(mStaged, 1), "- | #1 102 L2 3/4 buff=102 | - | - | -");
    const char bytes[] = "\1\0\0\0\6\0\0\0\1\0\0\0\x66\0\0\0\2\0\0\0\1\0\0\0\x66\0\0\0";
    // The length is passed because the bytes contain zeros, at which a plain conversion would
    // stop.
    EXPECT_EQ(Files::Read(mFolder + "/1/6-0.bytes"), std::string(bytes, 28));
}

TEST_F(EnemyLibrary, DamagedFilesAreReported) {
    Store(1, 10);
    Store(1, 9000);  // No baked team has this score, so none shows through once the file is gone.
    Publish();
    mRoot.Write("TeamConfigs/1/10-0.bytes", std::string(8, '\0') + "\xff\xff\xff\x7f");
    Files::Remove(mFolder + "/1/9000-0.bytes");
    EXPECT_EQ(ScoreFound(1, 10) + ScoreFound(1, 9000), -2);
    EXPECT_EQ(TakeErrors("队伍配置加载失败：") + TakeErrors("队伍配置文件加载失败：TeamConfigs/1/9000-0"), 2);

    mRoot.Write("TeamConfigs/TeamConfigList.bytes", std::string(160, '\0'));
    Resources::ReleaseUnused();
    // A damaged team is logged and counts as not found, but a damaged list makes the reload throw.
    EXPECT_THROW(TeamConfigMgr::Reset(true), Error);
}

}  // namespace
}  // namespace wm::test
