/*
 * Follows ad requests from the call to the answer, with house ads, the editor's test ads or a
 * scripted network as their source. The callbacks handed over append words to one list, and
 * comparing it shows which request was answered, how often and in which order. Many answers come
 * only in later frames, so a helper runs a few frames before it hands over the list and empties
 * it. Manager, platform and consent are global, so most tests set the stage anew before they use
 * them.
 */
#include <thread>

#include "engine/canvas/button.h"
#include "platform/ad_network.h"
#include "platform/platform.h"
#include "platform/tracking_consent.h"
#include "profile/global_data.h"
#include "services/ads/ad_manager.h"
#include "services/ads/house_ad_panel.h"
#include "services/ads/user_tracking.h"
#include "services/ads/vornic_ad_mgr.h"
#include "tests/services/free_pace.h"
#include "tests/support/game/game_test.h"
#include "ui/sound/sound_mgr.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class AdsTest : public GameTest {
protected:
    // Asks only for the interstitial. Rewarded ads are shown by the tests without a request to
    // load them first.
    void Begin(bool editor, const std::string& yaml = "name: Nothing") {
        Stage(yaml, {.editor = editor});
        Frames(4);
        AdManager::LoadInterstitial();
        Frames(2);
    }

    Action Note(const std::string& what) {
        return [this, what] { mHeard.push_back(what); };
    }
    void ShowRewarded(const std::string& name = "") {
        AdManager::ShowAwardedAd(*mOwner, Note(name + "finish"), Note(name + "cancel"));
    }
    std::vector<std::string> Heard() {
        Frames(3);
        // Leaves an empty list behind, so the next call returns only what was heard since this
        // one.
        return std::exchange(mHeard, {});
    }

    // Held by pointer so that a test can destroy the owner while its ad is still open.
    std::unique_ptr<Tracked> mOwner = std::make_unique<Tracked>();
    std::vector<std::string> mHeard;
};

/// The house ads, and the editor's test ads.
class EitherProviderTest : public AdsTest, public testing::WithParamInterface<bool> {};
// False runs a test with the house ads, true with the editor's test ads.
INSTANTIATE_TEST_SUITE_P(Editor, EitherProviderTest, testing::Bool());

TEST_P(EitherProviderTest, RewardedAdPaysOnlyWhenWatchedAndSilencesTheMusicMeanwhile) {
    const bool editor = GetParam();
    Begin(editor);
    Wait(2);
    const float volume = SoundMgr::GetMusicVolume();
    // With a volume of zero from the start, the silence checked during the ad would prove nothing.
    ASSERT_GT(volume, 0);

    ShowRewarded();
    // Asked for while the first ad is open, so it is cancelled at once and the first stays up
    // without an answer. Closing that one before it has been watched cancels it too.
    ShowRewarded("second ");
    EXPECT_THAT(mHeard, IsEmpty()) << "never inside the call";
    EXPECT_THAT(Heard(), ElementsAre("second cancel"));
    EXPECT_TRUE(AdManager::IsShowingAd());
    Look(editor ? "ad_test" : "ad_house");
    TapWhenReady("AdClose");
    EXPECT_THAT(Heard(), ElementsAre("cancel"));
    EXPECT_FALSE(AdManager::IsShowingAd());

    Wait(2);
    ShowRewarded();
    // Together with the wait below this brackets the moment the reward can be claimed: between 0.9
    // and 1.1 seconds for a test ad, between 2.9 and 3.1 for a house ad.
    Wait(editor ? 0.9f : 2.9f);
    EXPECT_FALSE(IsShown("AdClaim"));
    Wait(0.2f);
    EXPECT_EQ(SoundMgr::GetMusicVolume(), 0);
    Look(editor ? "ad_test_watched" : "ad_house_watched");
    TapWhenReady("AdClaim", 0.1f);
    EXPECT_THAT(Heard(), ElementsAre("finish"));
    EXPECT_NEAR(AdManager::Instance->VideoCDTimeLeft(), editor ? 0 : 30, 0.2);
    Wait(2);
    EXPECT_FLOAT_EQ(SoundMgr::GetMusicVolume(), volume);
    EXPECT_TRUE(AdManager::IsAwardedAdValid()) << "the next one is loaded, cooldown or not";
}

TEST_P(EitherProviderTest, InterstitialClosesOnceAndNeverCallsADeadOwner) {
    Begin(GetParam());
    AdManager::ShowInterstitial(*mOwner, Note("first"));
    // Does not replace the open ad. Its callback runs while the first one stays on the screen, and
    // the first is answered only when it is closed.
    AdManager::ShowInterstitial(*mOwner, Note("second"));
    EXPECT_THAT(Heard(), ElementsAre("second"));
    EXPECT_TRUE(AdManager::IsShowingAd());
    TapWhenReady("AdClose");
    EXPECT_THAT(Heard(), ElementsAre("first"));
    EXPECT_FALSE(AdManager::IsShowingAd());

    AdManager::ShowInterstitial(*mOwner, Note("late"));
    mOwner = nullptr;
    TapWhenReady("AdClose");
    EXPECT_THAT(Heard(), IsEmpty());
    EXPECT_FALSE(AdManager::IsShowingAd()) << "an answer to a dead owner ends the showing too";
}

TEST_F(AdsTest, EachShowIsAnsweredOnceWhileReportsRaceWithFrames) {
    Begin(false);
    for (int shows = 1; shows <= 20; ++shows) {
        ShowRewarded();
        The<HouseAdPanel>().OnCloseBtn();
        // Waits for the answer and also for the next ad, without which the next round would have
        // nothing to show. The bound ends the loop after 5000 frames, at least five seconds, if
        // either never comes.
        for (int frame = 0; frame < 5000 && (Count(mHeard) < shows || !AdManager::IsAwardedAdValid()); ++frame) {
            StepFreely();
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        // After n rounds there must be exactly n answers, so a lost one and a doubled one both
        // show up in the round where they happen.
        ASSERT_EQ(mHeard, std::vector<std::string>(shows, "cancel"));
    }
    EXPECT_EQ(CountLogged("奖励广告展示完成"), 20);
}

TEST_F(AdsTest, AdsOffComesFromTheCloudLastsAndSparesRewardedAds) {
    Begin(false);
    BoxedMap cloud = GlobalData::SaveToCloudDataFormat();
    cloud["IsAdOff"] = true;
    ASSERT_TRUE(GlobalData::RestoreFromCloudData(cloud));

    // Stages the game again, so the flag must have been stored and not just kept by the running
    // game.
    Begin(false);
    EXPECT_TRUE(GlobalData::SaveToCloudDataFormat().Contains("IsAdOff"));
    AdManager::ShowInterstitial(*mOwner, Note("closed"));
    // Read without running a frame: with ads off, the callback is called inside the request
    // itself.
    EXPECT_THAT(mHeard, ElementsAre("closed"));
    ShowRewarded();
    EXPECT_TRUE(IsShown("AdClose"));
}

TEST_F(AdsTest, CallersHearBackAndButtonsFollowWithoutAManager) {
    Begin(false, R"(
        include: Kit/Canvas
        RewardAdStateResponsor: {广告可用时关闭的对象: [Sorry], 广告可用时显示的对象: [Offer], 广告可用时可点击的按钮: [Watch]}
        children: [{name: Sorry}, {name: Offer}, {include: Kit/Button, name: Watch}])");
    // Gives the two objects' visibility and whether the button can be used, in this order. With an
    // ad at hand it is false, true, true, and without a manager each of the three is the opposite.
    const auto state = [] {
        return std::tuple(IsShown("Sorry"), IsShown("Offer"), Find("Watch").Get<Button>()->m_Interactable);
    };
    Wait(1);
    EXPECT_EQ(state(), std::tuple(false, true, true));

    The<AdManager>().SetEnabled(false);
    ShowRewarded();
    AdManager::ShowInterstitial(*mOwner, Note("closed"));
    // With the manager disabled, both requests are answered before they return, and the rewarded
    // one counts as cancelled.
    EXPECT_THAT(mHeard, ElementsAre("cancel", "closed"));
    // The objects do not follow in the same frame, so the state is read after a little more than a
    // second.
    Wait(1.1f);
    EXPECT_EQ(state(), std::tuple(true, false, false));
}

TEST_F(AdsTest, ConsentIsDeniedOnlyByStatusTwoAndItsReceiverGoes) {
    struct Asking : TrackingConsent {
        bool IsSupported() const override { return true; }
        void Request(const Answer& to) override { answer = to; }
        Answer answer;
    };
    Begin(false);
    const auto system = std::make_shared<Asking>();
    Platform::Current().consent = system;
    std::vector<bool> answers;
    UserTracking::RequestTrackingAuthorization([&](bool granted) { answers.push_back(granted); });
    EXPECT_TRUE(IsShown("ATTObject"));
    for (const char* status : {"2", "3", ""}) system->answer(status);
    Frames(2);
    // By now the receiver is gone, so this answer reaches nobody and the list keeps its three
    // entries.
    system->answer("2");
    EXPECT_THAT(answers, ElementsAre(false, true, true));
    EXPECT_FALSE(IsShown("ATTObject"));
}

/// A network whose reports the test makes itself.
struct ScriptedNetwork : AdNetwork {
    bool IsSupported() const override { return true; }
    // Reports that it is not ready, so the adapter has to go through Initialize and wait for its
    // listener.
    bool IsInitialized() const override { return false; }
    void Initialize(const std::string&, bool, std::shared_ptr<AdInitializationListener> to) override { start = to; }
    void Load(const std::string& placement, std::shared_ptr<AdLoadListener> to) override {
        loads.push_back(placement);
        // Answers inside the call, so an ad counts as loaded as soon as it has been asked for.
        to->OnAdLoaded(placement);
    }
    void Show(const std::string&, std::shared_ptr<AdShowListener> to) override { show = to; }
    void SetBannerPosition(EBannerPosition) override {}
    // Shares the list with the other loads, so the comparison below also shows that no banner was
    // asked for.
    void LoadBanner(const std::string& placement) override { loads.push_back(placement); }
    void ShowBanner(const std::string&, BannerCallbacks) override { ADD_FAILURE() << "there is no banner"; }
    void HideBanner() override {}

    std::shared_ptr<AdInitializationListener> start;
    std::shared_ptr<AdShowListener> show;
    std::vector<std::string> loads;
};

TEST_F(AdsTest, AdapterAnswersEachRequestOnceWhateverTheNetworkReports) {
    // There is no stage here: the adapter is used directly, without the manager or a scene.
    const auto network = std::make_shared<ScriptedNetwork>();
    Platform::Current().ads = network;
    const auto adapter = std::make_shared<VornicAdMgr>();
    adapter->InitAd(false, true, true, true);
    // Nothing has been initialized yet, so the request is cancelled at once instead of being kept
    // for later.
    adapter->ShowAwardedAd(Note("paid"), Note("too early"));
    network->start->OnInitializationComplete();
    adapter->ShowBanner();

    adapter->ShowAwardedAd(Note("paid"), Note("broken"));
    network->show->OnShowFailure("rewarded", EAdError::NoFill, "Sold out");
    EXPECT_EQ(TakeErrors("奖励广告展示失败: rewarded - NoFill - Sold out"), 1);
    EXPECT_FALSE(adapter->IsAwardedAdValid());
    EXPECT_THAT(network->loads, ElementsAre("rewarded", "interstitial"));
    // The failure has already answered this request. A completion reported after it must not pay
    // the reward.
    network->show->OnShowComplete("rewarded", EAdCompletion::Completed);

    adapter->ShowInterstitial(Note("dropped"));
    // Closing drops the callback, so the network's later report finds nobody to tell.
    adapter->CloseInterstitial();
    network->show->OnShowComplete("interstitial", EAdCompletion::Unknown);
    EXPECT_EQ(network->loads.back(), "interstitial");
    EXPECT_THAT(mHeard, ElementsAre("too early", "broken"));
    Platform::Current() = {};
}

}  // namespace
}  // namespace wm::test
