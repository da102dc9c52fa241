/*
 * Drives the house ads and the analytics log of the desktop build without a window. Card stands in
 * for the ad on screen and Diary for the game's listeners. Results arrive during Pump, so a test
 * queues its calls, pumps one frame and compares what came of them.
 */
#include <gmock/gmock.h>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/temp_folder.h"
#include "platform/desktop/analytics_file.h"
#include "platform/desktop/house_ads.h"

namespace wm {
namespace {

struct Card : HouseAdCard {
    void Show(float watchSeconds, std::function<void(bool)> closed) override {
        seconds = watchSeconds;
        close = std::move(closed);
    }

    float seconds = -1;
    std::function<void(bool)> close;
};

struct Diary : AdInitializationListener, AdLoadListener, AdShowListener {
    using Text = const std::string&;

    void Note(Text report) {
        // Reports must not come on the thread that made the diary. `reports` has no lock, so the
        // test reads it only between pumps.
        EXPECT_NE(std::this_thread::get_id(), mainThread);
        reports += report + ";";
    }
    void OnInitializationComplete() override { Note("ready"); }
    void OnInitializationFailed(EAdError, Text) override { Note("broken"); }
    void OnAdLoaded(Text placement) override { Note("loaded " + placement); }
    void OnAdFailedToLoad(Text placement, EAdError, Text) override { Note("no " + placement); }
    void OnShowFailure(Text placement, EAdError, Text) override { Note("failed " + placement); }
    void OnShowStart(Text placement) override { Note("start " + placement); }
    void OnShowClick(Text) override { Note("click"); }
    void OnShowComplete(Text, EAdCompletion how) override {
        Note(how == EAdCompletion::Completed ? "done" : "skipped");
    }

    std::thread::id mainThread = std::this_thread::get_id();
    std::string reports;
};

TEST(HouseAdsTest, ReportsComeFromAnotherThreadDuringTheNextPump) {
    const auto card = std::make_shared<Card>();
    const auto diary = std::make_shared<Diary>();
    const auto ads = std::make_shared<HouseAds>(card, "video");
    const auto nextFrame = [&] {
        EXPECT_EQ(diary->reports, "");
        ads->Pump(EPace::Lockstep);
        return std::exchange(diary->reports, "");
    };
    // The load is asked for before the ads are ready, so it fails even though the same pump
    // completes the initialization.
    ads->Load("video", diary);
    ads->Initialize("game", false, diary);
    EXPECT_EQ(nextFrame(), "no video;ready;");

    ads->Load("video", diary);
    ads->Load("break", diary);
    ads->Show("video", diary);
    ads->Show("break", diary);
    EXPECT_EQ(nextFrame(), "loaded video;loaded break;start video;failed break;");
    EXPECT_EQ(card->seconds, 3);
    card->close(false);
    // An ad closes once: the second call must not turn a skip into a completed view. The show that
    // follows fails, as the first one used up the load.
    card->close(true);
    ads->Show("video", diary);
    EXPECT_EQ(nextFrame(), "skipped;failed video;");

    // The load of "break" is still good, as its refused show did not use it up.
    ads->Show("break", diary);
    EXPECT_EQ(card->seconds, 0);
    card->close(true);
    EXPECT_EQ(nextFrame(), "start break;done;");
}

TEST(AnalyticsFileTest, KeepsTheLatestEventsWithinItsBound) {
    const TempFolder folder;
    const std::string path = folder.Path("state/analytics.log");
    AnalyticsFile analytics(path, 200);
    analytics.EnableCollection();
    for (int level = 1; level <= 100; ++level) analytics.LogEvent(Concat("LevelPassed-", level), {{"lives", 3}});
    const auto status = analytics.CheckAndFixDependencies();
    analytics.Pump(EPace::Lockstep);
    EXPECT_EQ(status.Get(), EDependencyStatus::Available);
    const std::string kept = Files::Read(path + ".old") + Files::Read(path);
    EXPECT_THAT(kept, testing::EndsWith(" LevelPassed-100 lives=3\n"));
    // The log and its .old predecessor hold about 200 bytes each, so of the more than 2000 bytes
    // logged the oldest are gone.
    EXPECT_LT(kept.size(), 450u);

    // A path that leads through a file can never be created.
    AnalyticsFile unwritable(path + "/inside-a-file");
    const auto refused = unwritable.CheckAndFixDependencies();
    unwritable.Pump(EPace::Lockstep);
    EXPECT_EQ(refused.Get(), EDependencyStatus::Unavailable);
}

}  // namespace
}  // namespace wm
