#include <cerrno>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/core/scenes.h"
#include "foundation/save/page_store.h"
#include "foundation/save/paged_data_base.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "scenes/game/game_logic.h"
#include "services/ads/ad_manager.h"
#include "tests/scenes/game/level_test.h"
#include "ui/dialogs/info_tip.h"

namespace wm::test {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::Not;

constexpr char kNotice[] = "SaveNotices/Dialog";
constexpr char kOk[] = "SaveNotices/Dialog/Panel/Ok";

class SaveNoticesTest : public LevelTest {
protected:
    ~SaveNoticesTest() override { Files::SetFaultHook(nullptr); }

    /// Leaves files that cannot be read in place of those pages, where the next launch finds them.
    void Damage(const std::vector<std::string>& pages, const Options& options = {}) {
        Launch(options);
        Frames();
        Quit();
        for (const std::string& page : pages) {
            Files::Write(Concat(PageStore::StoragePath(), page, ".dat"), "not a page, though long enough to be one");
        }
    }

    /// Every write of a page fails from now on, as on a full disk, or none does.
    static void BreakTheDisk(bool broken) {
        if (!broken) return Files::SetFaultHook(nullptr);
        Files::SetFaultHook([](Files::EStep step, const std::string& path) {
            return step == Files::EStep::Write && path.find("UserDataStorage") != std::string::npos ? ENOSPC : 0;
        });
    }

    /// Writes batches until saving counts as failing. Frames alone can outrun the writer's thread.
    static void KeepFailing() {
        for (int batch = 0; batch < 10 && !PagedDataBase::IsSavingFailing(); ++batch) {
            PagedDataBase::Store()->SaveDirtyPagesAsync();
            PagedDataBase::Store()->WaitForBatch();
        }
        ASSERT_TRUE(PagedDataBase::IsSavingFailing());
    }

    static std::string Part(std::string_view page) { return Concat(StringMgr::Get(page), " ("); }
};

TEST_F(SaveNoticesTest, DamagedPagesAreToldOnceAtStartWithTheirPartsAndTheirFolder) {
    Damage({"PlayerData", "PendingPveGame", "Achievement"});
    Launch();
    WaitForScene("Login");
    WaitFor(kNotice);
    EXPECT_THAT(TextOf("SaveNotices/Dialog/Panel/Message"),
                AllOf(HasSubstr(Part("save_part_PlayerData") + "PlayerData.dat)"),
                      HasSubstr(Part("save_part_PendingPveGame") + "PendingPveGame.dat)"),
                      HasSubstr(Part("save_part_other") + "Achievement.dat)"), Not(HasSubstr("LevelProgress"))));
    EXPECT_EQ(TextOf("SaveNotices/Dialog/Panel/Folder"), PageStore::StoragePath());
    Tap("Start");
    Wait(1);
    EXPECT_EQ(Scenes::ActiveName(), "Login") << "the notice keeps the pointer from the title";

    TapWhenReady(kOk);
    TapWhenReady("Start");
    WaitForScene("Menu");
    Wait(5);
    EXPECT_FALSE(IsShown(kNotice));
    EXPECT_GT(TakeErrors("PlayerData"), 0);
    TakeErrors();
}

// In a battle that waits for taps, saving starts to fail. The player hears of it in the next shop, and once only,
// until saving has worked again and then fails anew.
TEST_F(SaveNoticesTest, SavingThatKeepsFailingIsToldOnceAndNeverOverABattle) {
    Resume({.team = {"hen", "rabbit"}});
    int framesOverABattle = 0;
    AfterFrame = [&] { framesOverABattle += IsShown(kNotice) && !GameLogic::Instance->IsInShop(); };
    BreakTheDisk(true);
    GlobalData::PlayerData.AddDiamond(1);
    mPlayer->Act({EShopMove::EndTurn});
    Wait(20);
    KeepFailing();
    ASSERT_TRUE(GameLogic::Instance->IsInBattle());
    EXPECT_FALSE(IsShown(kNotice));
    mPlayer->WatchBattle(LevelPlayer::EPace::Auto);
    ASSERT_TRUE(mPlayer->Continue());
    WaitFor(kNotice);
    EXPECT_THAT(TextOf("SaveNotices/Dialog/Panel/Message"), HasSubstr(StringMgr::Get("save_failing_text")));
    EXPECT_EQ(TextOf("SaveNotices/Dialog/Panel/Folder"), PageStore::StoragePath());
    TapWhenReady(kOk);
    Wait(20);
    EXPECT_FALSE(IsShown(kNotice));

    BreakTheDisk(false);
    WaitForText("save_works_again");
    BreakTheDisk(true);
    GlobalData::PlayerData.AddDiamond(1);
    KeepFailing();
    WaitFor(kNotice);
    AfterFrame = nullptr;
    EXPECT_EQ(framesOverABattle, 0);
    TakeErrors();
}

// Saving starts to fail while an ad shows: the notice waits for the ad to end.
TEST_F(SaveNoticesTest, NoNoticeComesUpOverAnAd) {
    Launch();
    WaitForScene("Login");
    WaitUntil(AdManager::IsAwardedAdValid, "a rewarded ad");
    const Tracked owner;
    AdManager::ShowAwardedAd(owner, nullptr, nullptr);
    BreakTheDisk(true);
    GlobalData::PlayerData.AddDiamond(1);
    KeepFailing();
    Wait(3);
    EXPECT_FALSE(IsShown(kNotice));
    TapWhenReady("AdClose");
    WaitFor(kNotice);
    TakeErrors();
}

// Saving works again as the scene changes: the toast waits for the next scene, rather than going with the old one.
TEST_F(SaveNoticesTest, TheAllClearWaitsForASceneThatCanShowIt) {
    Launch();
    WaitForScene("Login");
    BreakTheDisk(true);
    GlobalData::PlayerData.AddDiamond(1);
    KeepFailing();
    WaitFor(kNotice);
    TapWhenReady(kOk);

    BreakTheDisk(false);
    SceneLoader::LoadScene("Menu");
    Frames();
    PagedDataBase::Store()->SaveDirtyPagesAsync();
    PagedDataBase::Store()->WaitForBatch();
    ASSERT_FALSE(PagedDataBase::IsSavingFailing());
    WaitForScene("Menu");
    WaitForText("save_works_again");
    TakeErrors();
}

// The longest notice, and the data folder of a player with a long name.
TEST_F(SaveNoticesTest, EveryLanguageFitsOnEveryShape) {
    const TempFolder home;
    const Options options{.dataFolder = home.Path("Marie-Christine Delacroix-Montgomery/.local/share/wildmarch")};
    Damage({"PlayerData", "LevelProgress", "PendingPveGame", "Achievement"}, options);
    Launch(options);
    WaitForScene("Login");
    WaitFor(kNotice);
    Wait(0.5f);  // It springs up.
    const auto lookInEveryLanguage = [&](const std::string& name) {
        for (int i = 0; i < kLanguageCount; ++i) {
            StringMgr::SetLanguage(static_cast<StringMgr::ELanguage>(i));
            Frames(2);
            LookOnEveryShape(name);
        }
    };
    lookInEveryLanguage("save_damaged");
    Quit();
    TakeErrors();
    Files::Remove(PageStore::StoragePath());
    Launch(options);
    WaitForScene("Login");
    BreakTheDisk(true);
    GlobalData::PlayerData.AddDiamond(1);
    KeepFailing();
    WaitFor(kNotice);
    Wait(0.5f);
    lookInEveryLanguage("save_failing");

    TapWhenReady(kOk);
    WaitUntilGone(kNotice);
    for (int i = 0; i < kLanguageCount; ++i) {
        const auto language = static_cast<StringMgr::ELanguage>(i);
        StringMgr::SetLanguage(language);  // So that the title behind the toast speaks its language too.
        Frames(2);
        InfoTip::AddMedium(StringMgr::Get("save_works_again"));
        Wait(0.5f);
        Look(Concat("save_works_again_", StringMgr::GetLanguageCode(language)));
        WaitUntil([] { return !IsShown("MediumToast"); }, "the toast to fade");
    }
    TakeErrors();
}

}  // namespace
}  // namespace wm::test
