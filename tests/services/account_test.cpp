/*
 * Drives sign-in, nicknames, cloud saves and the account dialogs, partly by tapping buttons and
 * partly by calling the managers. Cloud calls answer through callbacks while frames run, so the
 * helpers keep the game going until an answer has come. The fixture's tests first set the stage,
 * then sign in where an account is needed, and take the logged errors they provoke. Profile,
 * session and cached cloud entries are shared state that outlives a single step, so the order of
 * the steps matters.
 */
#include "engine/base/files.h"
#include "engine/canvas/button.h"
#include "foundation/events/event_mgr.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"
#include "platform/cloud_save.h"
#include "platform/platform.h"
#include "profile/global_data.h"
#include "services/account/account_prompts.h"
#include "services/account/cloud_save_mgr.h"
#include "services/account/ui_account_popups.h"
#include "services/leaderboard/ui_leader_board_page.h"
#include "services/local_time.h"
#include "tests/services/online_test.h"
#include "ui/dialogs/message_dlg.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class AccountTest : public OnlineTest {
protected:
    // A second call within a test stages the game anew, which serves as a restart: the account is
    // expected to be still there.
    void Begin() {
        StageOnline();
        Find("LevelBoard").SetActive(false);  // Or it would ask for a nickname after each sign-in.
    }

    bool Save(const BoxedMap& data) {
        // Empty means that no answer has come yet, which keeps it apart from a failed save, whose
        // answer is false.
        std::optional<bool> saved;
        CloudSaveMgr::SaveDataAsync(mOwner, data, [&](bool success) { saved = success; });
        WaitUntil([&] { return saved.has_value(); }, "the save");
        return *saved;
    }

    /// None for a failure.
    std::optional<BoxedMap> LoadAll() {
        // The callback holds a copy of the promise. Copies share one state, so a value set there
        // completes the future polled here.
        const Promise<std::optional<BoxedMap>> answer;
        CloudSaveMgr::LoadAllDataAsync(mOwner, [=](bool success, const BoxedMap& data) {
            answer.SetValue(success ? std::optional(data) : std::nullopt);
        });
        WaitUntil([&] { return answer.GetFuture().IsDone(); }, "the load");
        return answer.GetFuture().Get();
    }

    // Keys run from key0 upwards, so a larger set contains the keys and values of each smaller
    // one, and its size is enough to tell which set came back.
    static BoxedMap Entries(int count) {
        BoxedMap data;
        for (int i = 0; i < count; ++i) data[Concat("key", i)] = i;
        return data;
    }

    static bool IsUsable(const std::string& button) { return Find(button).Get<Button>()->IsUsable(); }
};

TEST(PlayerNameTest, OnlyATrailingNumberIsCut) {
    // A hash followed by digits is cut only at the very end: A#B#12 loses #12 and keeps its first
    // hash. Without digits, or with a letter among them, the name stays whole. So it does with
    // 4294967296, which is one more than an unsigned 32-bit number can hold.
    for (const auto& [full, shown] : {std::pair{"Aki#1234", "Aki"},
                                      {"A#B#12", "A#B"},
                                      {"Aki#", "Aki#"},
                                      {"Aki#x1", "Aki#x1"},
                                      {"Aki#4294967296", "Aki#4294967296"},
                                      {"", ""}}) {
        EXPECT_EQ(AuthenticationMgr::WithoutNumber(full), shown);
    }
}

TEST(LocalTimeTest, RefusesWhatIsNoDate) {
    EXPECT_EQ(LocalTime::Parse("0"), 0);
    // Being a number is not enough. The third text fits into 64 bits and is refused all the same,
    // and the last one is too large for them. Zero, above, is a valid time and differs from none.
    for (const char* text : {"", "soon", "4611686018427387903", "99999999999999999999"}) {
        EXPECT_EQ(LocalTime::Parse(text), std::nullopt) << text;
    }
}

TEST_F(AccountTest, SignInSyncAndRestoreWorkAcrossARestartOfTheEmbeddedService) {
    Begin();
    TapWhenReady("Account");
    Wait(0.5f);
    Look("account_offer");
    FinishSignInPage(PageOpenedBy([&] { TapWhenReady("OpenSignIn"); }), "ann", "create");
    TapWhenReady("Rename");
    // The name contains a markup tag, which has to come back character for character from both the
    // label and the profile.
    EnterText("<b>Ann");
    WaitForText("ui_修改昵称成功");
    EXPECT_EQ(TextOf("AccountName"), "<b>Ann");
    EXPECT_EQ(GlobalData::PlayerData.NickName, "<b>Ann");

    GlobalData::PlayerData.AddDiamond(77);
    GlobalData::LevelProgress.SetCurPassedLevel(3);
    // Taken before the upload. What follows the sync lowers the diamonds by 50 and the level from
    // 3 to 1, so the two copies differ and the values at the end tell which one was taken.
    const int diamonds = GlobalData::PlayerData.Diamond;
    TapAndConfirm("Sync");
    WaitForText("ui_数据保存到云端成功");
    EXPECT_FALSE(IsUsable("Sync"));
    GlobalData::PlayerData.ConsumeDiamond(50);
    GlobalData::LevelProgress.SetCurPassedLevel(1);

    Begin();
    ASSERT_TRUE(AuthenticationMgr::HasAccount());
    TapWhenReady("Account");
    Wait(0.5f);
    Look("account_menu");
    TapWhenReady("ViewCloud");
    Wait(1);
    EXPECT_EQ(TextOf("CloudCopy/Level"), "Levels passed: 3");
    EXPECT_EQ(TextOf("LocalCopy/Level"), "Levels passed: 1");
    Look("account_choose");
    TapAndConfirm("UseCloud");
    WaitForText("ui_云端数据加载成功");
    // Once the cloud copy has been taken, the other choice is closed as well.
    EXPECT_FALSE(IsUsable("UseLocal"));
    EXPECT_EQ(GlobalData::PlayerData.Diamond, diamonds);
    EXPECT_EQ(GlobalData::LevelProgress.CurPassedLevel, 3);
    WaitForScene("Menu");

    Quit();
    EXPECT_THAT(Files::Read(Device::StateFolder() + "/analytics.log"), HasSubstr("Login_Vornic_Account_Success"));
}

TEST_F(AccountTest, SyncWaitsAMinuteAndSigningOutLeavesAnAnonymousSession) {
    Begin();
    SignIn("ann");
    TapWhenReady("Account");
    TapAndConfirm("Sync");
    WaitForText("ui_数据保存到云端成功");
    TapWhenReady("ViewCloud");
    TapWhenReady("ChooseDataDialog/Close");
    // The refused tap at 50 seconds must not start the minute again: ten seconds later the sync
    // can be confirmed.
    Wait(50);
    TapWhenReady("Sync");
    WaitForText("ui_操作过于频繁提示");
    Wait(10);
    TapAndConfirm("Sync");

    Wait(0.5f);
    TapAndConfirm("SignOut");
    WaitForText("ui_账号已退出");
    Wait(0.5f);
    // Signing out from the menu does not end in having no session at all: an authorized one
    // remains, but an anonymous one.
    EXPECT_TRUE(AuthenticationMgr::IsAuthorized() && AuthenticationMgr::IsAnonymousAccount());
    EXPECT_FALSE(IsShown("AccountRoot"));
}

TEST_F(AccountTest, NicknamesAreCheckedBeforeTheyAreSent) {
    Begin();
    // The first name is only white space and counts as empty. The second has 50 characters to the
    // eye, but the emoji takes two UTF-16 units and four UTF-8 bytes, so it is over the limit,
    // while 50 plain letters pass. A tab inside a name is not reported as a space but ends in the
    // general failure.
    const std::pair<std::string, const char*> cases[] = {
        {"\u3000\t", "ui_修改昵称出错_不能为空"},
        {std::string(49, 'a') + "🦔", "ui_修改昵称出错_大于50个字符"},
        {"a b", "ui_修改昵称出错_包含空格"},
        {"a\tb", "ui_修改昵称失败"},
        {std::string(50, 'a'), "ui_修改昵称成功"}};
    for (const auto& [nickname, toast] : cases) {
        AuthenticationMgr::SetPlayerNicknameAsync(nickname);
        WaitForText(toast);
    }
    EXPECT_EQ(TakeErrors("参数错误："), 1);
    AuthenticationMgr::SignOut(false);
    AuthenticationMgr::SetPlayerNicknameAsync("Ann");
    WaitForText("ui_修改昵称出错_需要先登录");
    // The refused name leaves no trace: the profile still has the fifty letters accepted last.
    EXPECT_EQ(GlobalData::PlayerData.NickName, std::string(50, 'a'));
}

TEST_F(AccountTest, OnlyTheLatestSignInReportsAndAFailedNameFetchIsNoFailure) {
    Begin();
    std::vector<std::string> events;
    EventMgr::AddEventHandler(AuthenticationMgr::kAccountLoginFailed, {&mOwner, [&] { events.push_back("failed"); }});
    EventMgr::AddEventHandler(AuthenticationMgr::kAccountLoginSuccess, {&mOwner, [&] { events.push_back("done"); }});
    // This page is left unfinished. The sign-in started after it takes its place, and the
    // abandoned one must raise neither event.
    PageOpenedBy(AuthenticationMgr::SignInVornicPlayerAccountsAsync);
    EXPECT_FALSE(AuthenticationMgr::IsAuthorized()) << "the anonymous session is given up first";
    FinishSignInPage(PageOpenedBy(AuthenticationMgr::SignInVornicPlayerAccountsAsync), "ann", "create");
    WaitUntil([&] { return !events.empty(); });
    // Signing out as soon as the success is heard overtakes the fetch of the player's name. Its
    // answer then belongs to a player who has gone, which is logged as an error but raises no
    // failure event.
    AuthenticationMgr::SignOut(false);
    Frames(3);
    EXPECT_THAT(events, ElementsAre("done"));
    EXPECT_EQ(TakeErrors("The player has changed"), 1);
}

TEST_F(AccountTest, CloudCopyIsReplacedWholeAndTheCacheAnswersFromElevenEntries) {
    Begin();
    EXPECT_FALSE(Save(Entries(1))) << "anonymous";
    SignIn("ann");
    // An account that has stored nothing yet gets a failure, not an empty map.
    EXPECT_EQ(LoadAll(), std::nullopt);
    EXPECT_EQ(TakeErrors("no keys found"), 1);

    ASSERT_TRUE(Save(Entries(10)));
    // Four entries replace ten. If the second save were merged into the first, the load would
    // return ten.
    ASSERT_TRUE(Save(Entries(4)));
    EXPECT_EQ(LoadAll()->size(), 4) << "ten cached entries are too few";
    ASSERT_TRUE(Save(Entries(11)));
    // Empties the cloud without telling the manager, so the eleven entries loaded next can only
    // come from its cache.
    Platform::Current().cloudSave->DeleteAll();
    EXPECT_EQ(LoadAll()->size(), 11);

    // Eleven entries less one are ten, too few for the cache to answer, so the load goes to the
    // emptied cloud. The null callback shows that a delete may go unreported.
    CloudSaveMgr::DeleteAsync(mOwner, "key0", nullptr);
    Frames(2);
    EXPECT_EQ(LoadAll()->size(), 0) << "down to ten, it asks again";
}

TEST_F(AccountTest, OnePlayersDataNeverServesAnother) {
    Begin();
    SignIn("ann");
    ASSERT_TRUE(Save(Entries(12)));
    std::vector<bool> answers;
    // This save is still under way when ann signs out. It is answered with false, although the one
    // before it succeeded.
    CloudSaveMgr::SaveDataAsync(mOwner, Entries(13), [&](bool success) { answers.push_back(success); });
    Frames();
    AuthenticationMgr::SignOut(true);
    SignIn("bob");
    // Ann's twelve entries would be enough for the cache to answer, so getting none shows that bob
    // is not served from them. The two errors belong to the interrupted save and to this load.
    EXPECT_EQ(LoadAll(), std::nullopt);
    EXPECT_EQ(TakeErrors("Cloud Save:"), 2);

    CloudSaveMgr::SaveDataAsync(mOwner, Entries(1), [&](bool success) {
        answers.push_back(success);
        // Thrown after a success has been reported. The error has to end up in the log and must
        // not bring a second call that reports a failure.
        throw Error("a faulty caller");
    });
    Frames(5);
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_THAT(TakeErrors(), ElementsAre("a faulty caller"));
}

TEST_F(AccountTest, NothingCanBeChosenWithoutASoundCloudSummaryOrFromAnEarlierAnswer) {
    Begin();
    SignIn("ann");
    // The first summary has no card count and the second has a negative one. Either makes the
    // whole summary unusable: the level stays at dashes although the first one has it, and both
    // buttons are off, the one for the local copy included.
    for (const CloudEntries& entries :
         {CloudEntries{{"LastSaveTime", "0"}, {"CurPassedLevel", 4}}, CloudEntries{{"UnlockedCardCount", -1}}}) {
        Platform::Current().cloudSave->Save(entries);
        UIAccountPopups::ShowChooseDataDialog(0);
        Wait(0.5f);
        EXPECT_EQ(TextOf("CloudCopy/Level"), "---");
        EXPECT_FALSE(IsUsable("UseCloud") || IsUsable("UseLocal"));
        UIAccountPopups::HideChooseDataDialog();
        Wait(0.5f);
    }

    AuthenticationMgr::SignOut(true);
    SignIn("bob");
    Platform::Current().cloudSave->Save({{"LastSaveTime", "0"}, {"CurPassedLevel", 4}, {"UnlockedCardCount", 9}});
    UIAccountPopups::ShowChooseDataDialog(0);
    // The local side is filled in while the cloud's answer is still on its way, so this marks a
    // moment with an open request.
    WaitUntil([] { return IsShown("LocalCopy") && TextOf("LocalCopy/Level") != "---"; }, "the request");
    Object& dialog = Find("ChooseDataDialog");
    // Closing and reopening the dialog makes the open request an old one. Its answer must not fill
    // in the level, which is why the dashes are still there three frames later and the 4 appears
    // only after a further wait.
    dialog.SetActive(false);
    dialog.SetActive(true);
    Frames(3);
    EXPECT_EQ(TextOf("CloudCopy/Level"), "---");
    Wait(0.2f);
    EXPECT_EQ(TextOf("CloudCopy/Level"), "Levels passed: 4");
}

// While a page of the profile is damaged, that part plays from its defaults, and the cloud copy may be all that is
// left of it: neither a sync nor the choice of the local copy replaces it. Taking the cloud copy is still allowed, and
// the damaged file stays as it is.
TEST_F(AccountTest, ADamagedProfileKeepsTheCloudCopyAndTakingItKeepsTheDamagedFile) {
    Begin();
    SignIn("ann");
    GlobalData::PlayerData.AddDiamond(77);
    const int diamonds = GlobalData::PlayerData.Diamond;
    // Uploaded while the profile is still sound. Spending 50 diamonds afterwards makes the local
    // copy differ, so an overwritten cloud copy would show in its diamonds.
    ASSERT_TRUE(Save(GlobalData::SaveToCloudDataFormat()));
    GlobalData::PlayerData.ConsumeDiamond(50);
    const std::string page(PlayerData::DataPageName);
    // Writes the page out first, so the file read below holds the present state and can be
    // compared byte for byte at the end.
    PagedDataBase::Flush(page);
    const std::string path = PagedDataBase::Store()->GetPageFilePath(page);
    const std::string file = Files::Read(path);
    PagedDataBase::MarkPageDamaged(page, "a deck count beyond its entries");
    TapWhenReady("SaveNotices/Dialog/Panel/Ok");
    // Asks the platform's cloud directly, past the manager and its cache, to see what is really
    // stored there.
    const auto cloudDiamonds = [this] {
        auto answer = Platform::Current().cloudSave->Load({"Diamond"});
        WaitUntil([&] { return answer.IsDone(); }, "the cloud");
        return std::get<std::int64_t>(answer.Get().at("Diamond"));
    };

    TapWhenReady("Account");
    TapAndConfirm("Sync");
    WaitForText("cloud_upload_kept");
    Wait(0.5f);
    Look("cloud_upload_kept");
    TapWhenReady("ViewCloud");
    Wait(1);
    TapAndConfirm("UseLocal");
    Wait(1);
    // One refusal comes from the sync and one from choosing the local copy.
    EXPECT_EQ(CountLogged("The cloud copy is kept"), 2);
    EXPECT_EQ(cloudDiamonds(), diamonds);

    TapWhenReady("ChooseDataDialog/Close");
    TapWhenReady("ViewCloud");
    Wait(1);
    TapAndConfirm("UseCloud");
    WaitForText("ui_云端数据加载成功");
    EXPECT_EQ(GlobalData::PlayerData.Diamond, diamonds);
    WaitForScene("Menu");
    // Forces a save and waits for it to end. Without this, an unchanged file might only mean that
    // the writing had not happened yet.
    PagedDataBase::Store()->SaveDirtyPagesAsync();
    PagedDataBase::Store()->WaitForBatch();
    EXPECT_EQ(Files::Read(path), file);
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr(page)));
}

using LongAccountTest = AccountTest;

// The alias keeps the fixture but gives this test a suite name of its own, by which a filter can
// pick it or leave it out.
TEST_F(LongAccountTest, DialogsFitInEveryLanguage) {
    Begin();
    SignIn("ann");
    ASSERT_TRUE(Save(GlobalData::SaveToCloudDataFormat()));
    for (int i = 0; i < 13; ++i) {
        // The cast relies on the languages having the values 0 to 12. A language added later is
        // not looked at until the bound of the loop grows with it.
        StringMgr::SetLanguage(static_cast<StringMgr::ELanguage>(i));
        // Numbers the pictures of one language: 0 to 2 for the dialogs and 3 and 4 for the two
        // long messages.
        int dialog = 0;
        for (const auto show : {UIAccountPopups::ShowLoginDialog, UIAccountPopups::ShowAccountManagementDialog,
                                UIAccountPopups::ShowChooseDataDialog}) {
            show(0);
            Wait(0.3f);
            LookOnEveryShape(Concat("account_", dialog++));
        }
        EXPECT_EQ(TextOf("UseCloud"), StringMgr::Get("account_keep_this")) << "it was hidden when the language changed";
        for (const std::string& longest :
             {StringMgr::Get("ui_删除账号确认"), AccountPrompts::SignInOffer("ui_排行榜_未登录提示")}) {
            OkCancelDlg::Show(longest, nullptr);
            Wait(0.3f);
            LookOnEveryShape(Concat("account_", dialog++));
        }
        OkCancelDlg::Hide();
        UIAccountPopups::HideChooseDataDialog();
        Wait(0.3f);

        UIAccountPopups::ShowAccountManagementDialog(0);
        TapWhenReady("Rename");
        Wait(0.4f);
        LookOnEveryShape("account_rename");
        TapWhenReady("TextInputDlg/Dialog/Panel/Answers/Cancel");
        TapWhenReady("AccountDialog/Close");
        UILeaderBoardPage::Show(LeaderboardMgr::ELeaderboardType::关卡排行榜, 1);
        Wait(1.5f);
        LookOnEveryShape("board_page");
        TapWhenReady("CloseBoard");
    }
}

}  // namespace
}  // namespace wm::test
