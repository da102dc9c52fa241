/*
 * Tells whether the rating prompt appeared by how long `RateMgr::CheckAndShow` withholds its
 * continuation. A flag for the launch, the highest passed level and a stored date decide the
 * outcome, so the tests set these directly instead of playing levels or waiting a day. A store
 * that throws covers the fallback to a web page.
 */
#include "engine/base/settings.h"
#include "foundation/helpers/binary_date.h"
#include "foundation/save/crypto_prefs.h"
#include "platform/platform.h"
#include "platform/store_review.h"
#include "profile/global_data.h"
#include "services/rating/rate_mgr.h"
#include "tests/support/game/game_test.h"

namespace wm::test {
namespace {

class RatingTest : public GameTest {
protected:
    void NewLaunch() {
        Stage("RateMgr: {}");
        // The flag is static and outlives the staged game, so it is cleared by hand. The stored
        // date stays, which lets a test tell the two limits apart.
        RateMgr::mShowedThisLaunch = false;
        GlobalData::LevelProgress.SetCurPassedLevel(5);
    }

    /// A prompt holds the continuation back for a second.
    bool Prompts() {
        int continuations = 0;
        RateMgr::CheckAndShow([&] { ++continuations; });
        // The two waits bracket the second: a count of 0 at 0.9 s means a prompt, and by 1.1 s the
        // continuation must have run once either way.
        Wait(0.9f);
        const bool prompted = continuations == 0;
        Wait(0.2f);
        EXPECT_EQ(continuations, 1);
        return prompted;
    }

    static void PretendLastPromptWasTwoDaysAgo() {
        const auto now = BinaryDate::ToUnixSeconds(BinaryDate::Now());
        CryptoPrefs::SetLong("ShowRateDialogDate", BinaryDate::FromUnixSeconds(now - 48 * 3600));
    }
};

TEST_F(RatingTest, AsksAfterFiveLevelsOnceALaunchAndOnceADay) {
    NewLaunch();
    GlobalData::LevelProgress.SetCurPassedLevel(4);
    EXPECT_FALSE(Prompts());
    GlobalData::LevelProgress.SetCurPassedLevel(5);
    EXPECT_TRUE(Prompts());
    NewLaunch();
    EXPECT_FALSE(Prompts());
    PretendLastPromptWasTwoDaysAgo();
    EXPECT_TRUE(Prompts());
    PretendLastPromptWasTwoDaysAgo();
    // The date is old again, so here only the launch flag holds the prompt back.
    EXPECT_FALSE(Prompts());
    EXPECT_EQ(CountLogged("RateDlg Showed"), 2);
    EXPECT_TRUE(OpenedUrls().empty());
}

TEST_F(RatingTest, RefusingStoreOpensItsPageIfItHasOneAndTheDayCountsEvenAfterLeaving) {
    struct Refusing : StoreReview {
        Future<> LaunchReviewFlow(const ReviewInfo&) override { throw Error("NoStore"); }
    };
    for (const char* channel : {"GooglePlay", "TapTap"}) {
        Settings::Set("channel", channel);
        NewLaunch();
        CryptoPrefs::DeleteKey("ShowRateDialogDate");
        Platform::Current().review = std::make_shared<Refusing>();
        RateMgr::CheckAndShow([] { ADD_FAILURE() << "its scene is gone"; });
        // Leaves before the second is over, so the continuation must be dropped with its scene.
        JumpToScene("Stage");
        Wait(1.1f);
        EXPECT_TRUE(CryptoPrefs::HasKey("ShowRateDialogDate"));
        EXPECT_EQ(TakeErrors("Failed to show RateDlg: NoStore"), 1);
    }
    // Both channels ran, yet one address was opened, so TapTap added none.
    EXPECT_THAT(OpenedUrls(), testing::ElementsAre(Settings::Text("channels.GooglePlay.store_url")));
}

}  // namespace
}  // namespace wm::test
