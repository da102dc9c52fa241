// The game against a real wildmarch-server.

#include <csignal>

#include "engine/base/settings.h"
#include "foundation/data/global_consts.h"
#include "profile/global_data.h"
#include "rules/game_core_logic.h"
#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"
#include "services/leaderboard/ui_level_leader_board.h"
#include "tests/services/free_pace.h"
#include "tests/services/online_test.h"
#include "tests/support/online/browser.h"
#include "tests/support/online/online_game.h"
#include "tests/support/online/server_process.h"
#include "tools/bots/bot.h"
#include "tools/play/level_player.h"

namespace wm::test {
namespace {

// Each test has a server process and database of its own. Members are built before the constructor
// body runs, so the address is known there, and the game is pointed at it before any launch.
class ServerTest : public OnlineTest {
protected:
    ServerTest() { Settings::Set("online.address", mServer.Address()); }
    ~ServerTest() override { Quit(); }  // Before its data folder goes.

    /// All that the cloud carries, without what changes by itself.
    static BoxedMap Profile() {
        BoxedMap profile = GlobalData::SaveToCloudDataFormat();
        profile.Remove("LastSaveTime");
        profile.Remove("LaunchCount");
        return profile;
    }

    void OpenAccountInTheMenu() {
        TapWhenReady("SettingsButton");
        TapWhenReady("AccountButton");
    }

    /// Through the real scene, but as the cheat panel would have it, so that neither luck nor the cards' balance
    /// matters.
    void WinFirstLevel() {
        LevelPlayer player = LevelPlayer::Enter(*this, 1);
        player.Settle();
        // One win short of the maximum, so that the single forced win ends the level. With a
        // maximum of 10 the count becomes 9.
        The<GS_Shop>().DebugChangeWinCount(GlobalConsts::RawData().PveMaxWinCount - 1);
        GameLogic::GameCoreLogic()->DebugSetNextRoundResult(EGameResult::Win);
        SensibleBot bot;
        EXPECT_TRUE(player.PlayLevel(bot, LevelPlayer::EPace::Skipping));
        EXPECT_EQ(TakeErrors("使用调试逻辑修改战斗结果"), 1);
        EXPECT_TRUE(GlobalData::LevelProgress.LevelRecordDict.Contains(1));
        GlobalData::LevelProgress.SetLevelRecord(1, 2);  // In case the battle scored next to nothing.
    }

    TempFolder mServerFolder, mHome, mAway;
    // Declared after `mServerFolder` because its database path comes from there. Members are
    // destroyed in reverse order, so the server object also goes before the folder.
    ServerProcess mServer{mServerFolder.Path() + "/server.db"};
};

TEST_F(ServerTest, FrozenOrKilledServerCostsNeitherFramesNorLocalData) {
    StageOnline();
    // The error counts below are exact, and failed loads of the board could add to them.
    The<UILevelLeaderBoard>().SetEnabled(false);
    SignIn("ann");
    GlobalData::PlayerData.AddDiamond(5);
    // Taken after the diamonds are added, so the comparison at the end also covers a change that
    // never reached the cloud.
    const BoxedMap profile = Profile();
    TapWhenReady("Account");
    TapWhenReady("Sync");
    Wait(0.5f);

    // A stopped process keeps its connections open but answers nothing, so the request hangs
    // instead of failing. The 300 frames must pass without an error.
    mServer.Signal(SIGSTOP);
    Find("OkCancelDlg").SendMessage("OnOkBtn");
    for (int frame = 0; frame < 300; ++frame) StepFreely();
    EXPECT_THAT(TakeErrors(), testing::IsEmpty()) << "the request is still under way";
    // SIGKILL ends even a stopped process. The connection then breaks, and the pending save must
    // report its failure.
    mServer.Signal(SIGKILL);
    WaitForText("ui_数据保存到云端失败");

    TapWhenReady("ViewCloud");
    TapWhenReady("ChooseDataDialog/Close");
    TapAndConfirm("Sync");  // A failure does not start the minute's wait.
    Wait(0.5f);
    // The save that the kill cut off, the look at the cloud data and the repeated save make three.
    EXPECT_EQ(TakeErrors("Cloud Save: "), 3);

    // Starts again while the server is still dead: the title and the menu must be reachable and
    // the sign-in must fail with a message.
    Launch();
    SkipMenuGuides();
    WaitForScene("Login");
    TapWhenReady("Start");
    WaitForScene("Menu");
    OpenAccountInTheMenu();
    TapWhenReady("OpenSignIn");
    WaitForText("ui_账号登录失败提示");
    Frames(2);
    EXPECT_EQ(Profile(), profile);
    EXPECT_EQ(TakeErrors().size(), 3) << "the session, the sign-in, and the session after it";
}

using LongServerTest = ServerTest;

TEST_F(LongServerTest, AccountCarriesAProfileToAnotherDeviceRanksAmongOthersAndIsDeleted) {
    // The scores 999999 and 1 enclose whatever the player earns later, so the player's place
    // between Bob and Cid is known beforehand.
    for (const auto& [name, score] : {std::pair{"Bob", 999999}, {"Cid", 1}}) {
        OnlineGame rival({.address = mServer.Address()});
        rival.SignIn(name, "create");
        rival.Await(rival.authentication->UpdatePlayerName(name));
        rival.Await(rival.leaderboards->AddPlayerScore("level1", score));
    }
    Browser browser;
    // A data folder stands for a device. Each call relaunches the game on the given one and goes
    // through the sign-in page in the browser, where `button` chooses between a new account and an
    // existing one.
    const auto signInFromTheMenu = [&](const std::string& dataFolder, const std::string& button) {
        Launch({.dataFolder = dataFolder});
        SkipMenuGuides();
        Frames();
        JumpToScene("Menu");
        OpenAccountInTheMenu();
        EXPECT_FALSE(ShowsText(StringMgr::Get("account_local")));
        browser.Open(PageOpenedBy([&] { TapWhenReady("OpenSignIn"); }));
        browser.Submit("ann", kPassword, button);
        EXPECT_EQ(browser.Text("h1"), "All done here");
        WaitFor("AccountDialog");
    };

    signInFromTheMenu(mHome.Path(), "#create");
    TapWhenReady("Rename");
    EnterText("Annie");
    WaitForText("ui_修改昵称成功");
    Wait(0.5f);
    Look("account_on_a_server");
    WinFirstLevel();
    // A card level and a deck name give the profile more to carry than the level record.
    GlobalData::PlayerData.UpgradeGameCard(GlobalData::PlayerData.GameCardLevelMap.begin()->first);
    GlobalData::PlayerData.GetCurrentCardGroup()->Name = "Prickly";
    // Read on the first device, since the board is checked against it after the profile has moved
    // to the second.
    const std::uint32_t score = GlobalData::LevelProgress.GetLevelBattleScore(1);
    OpenAccountInTheMenu();
    TapAndConfirm("Sync");
    WaitForText("ui_数据保存到云端成功");
    const BoxedMap profile = Profile();

    signInFromTheMenu(mAway.Path(), "#sign-in");
    // If the fresh device already had the same profile, the equality after `UseCloud` would prove
    // nothing, so the test stops here in that case.
    ASSERT_NE(Profile(), profile);
    TapWhenReady("ViewCloud");
    TapAndConfirm("UseCloud");
    WaitForText("ui_云端数据加载成功");
    WaitForScene("Menu");
    EXPECT_EQ(Profile(), profile);

    Wait(1);  // The icons pop up after a random delay.
    Tap("LevelIcon_1");
    WaitFor("LevelDialog");
    Wait(0.7f);
    Look("board_in_level_dialog");
    for (int i = 0; const char* name : {"Bob", "(You)Annie", "Cid"})
        EXPECT_EQ(TextOf(Format("Place_{0}/Name", i++)), name);
    TapWhenReady("ShowBoard");
    Wait(1.5f);
    // Rows count from 0, so `Row_1` is second place. With a score of 120 both sides read
    // "(You)Annie120Cid".
    EXPECT_EQ(TextOf("Row_1/Name") + TextOf("Row_1/Score") + TextOf("Row_2/Name"), Concat("(You)Annie", score, "Cid"));
    Look("board_in_menu");
    TapWhenReady("CloseBoard");
    TapWhenReady("LevelDialog/Panel/Close");

    OpenAccountInTheMenu();
    browser.Open(PageOpenedBy([&] { TapAndConfirm("DeleteAccount"); }));
    browser.Submit("ann", kPassword, "#delete");
    EXPECT_EQ(browser.Text("h1"), "Account deleted");
    // Returns to the first device, whose folder was last used while signed in to the account that
    // is now deleted. It must not come up with an account.
    StageOnline({.dataFolder = mHome.Path()});
    EXPECT_FALSE(AuthenticationMgr::HasAccount());
    The<UILevelLeaderBoard>().Load(1);
    Wait(0.5f);
    // Cid moves up from `Place_2` because the deleted player's score has left the board.
    EXPECT_EQ(TextOf("Place_1/Name"), "Cid");
}

}  // namespace
}  // namespace wm::test
