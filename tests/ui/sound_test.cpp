/*
 * Exercises music, effects, card voices and haptics against a mixer whose output is looped back,
 * so tests can measure what is really heard as well as read the sources' state. Scene changes are
 * imitated by raising the loaded event. Volumes and switches are static and saved, so the order of
 * setting, playing and measuring matters within a test. Timings are taken in game time with a
 * tolerance of a few frames.
 */
#include "engine/audio/audio_source.h"
#include "engine/core/scenes.h"
#include "engine/core/template.h"
#include "foundation/data/static_data_mgr.h"
#include "platform/haptics.h"
#include "platform/platform.h"
#include "tests/ui/ui_test.h"
#include "ui/sound/bgm_ctrl.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_ctrl.h"
#include "ui/sound/sound_mgr.h"

namespace wm::test {
namespace {

// Stands in for the device and keeps the patterns in the order they were played.
struct FeltHaptics : Haptics {
    void Play(EHaptic pattern) override { felt.push_back(pattern); }
    std::vector<EHaptic> felt;
};

class SoundTest : public UiTest {
protected:
    void SetUp() override {
        Stage("name: Empty", {.loopbackSound = true});
        Wait(1.2f);
    }

    /// The root mean square of what is heard in the next seconds.
    double Loudness(float seconds) {
        // A few frames let the latest change reach the mixer, and the first take throws away what
        // was recorded before it.
        Frames(6);
        Mixer::TakeLoopback();
        Wait(seconds);
        const std::vector<float> samples = Mixer::TakeLoopback();
        double energy = 0;
        for (const float sample : samples) energy += sample * sample;
        // Silence must arrive as zero samples: an empty recording would give 0 / 0, and NaN passes
        // neither a "less" nor a "greater" expectation.
        return std::sqrt(energy / static_cast<double>(samples.size()));
    }

    static AudioSource& Music() { return On<AudioSource>("BgMusic"); }
    // Only the event is raised; the staged scene stays, and the listeners react to the name.
    static void EnterScene(const std::string& name) { Scenes::Loaded().Invoke(name); }
    // Starts 0.05 s before the end and waits past it, so that whatever follows the track has begun
    // on return.
    void SkipToEndOfTrack() {
        Music().SetTime(Music().Clip()->Length() - 0.05f);
        Wait(0.3f);
    }
    static int PlayingEffects() {
        const auto sources = Named("SoundMgr").GetAllInChildren<AudioSource>();
        // The music source hangs under the same manager and has to be left out of the count.
        return static_cast<int>(
            std::ranges::count_if(sources, [](auto* each) { return each != &Music() && each->IsPlaying(); }));
    }

    // The gap between the two limits means that a faint sound passes as neither silent nor
    // audible.
    static constexpr double kSilent = 1e-4;
    static constexpr double kAudible = 5e-3;
};

TEST_F(SoundTest, AnotherScenesMusicCrossFadesThroughATenth) {
    EXPECT_GT(Loudness(1), kAudible);
    EnterScene("Login");
    EXPECT_GT(Music().Time(), 2) << "the same piece goes on";

    EnterScene("Game");
    // The times fit a fade of one unit of volume per second: 1 down to 0.1 takes 0.9 s, then 0.1 s
    // of pause, then 0.1 up to 0.5 takes 0.4 s.
    EXPECT_NEAR(SecondsUntil([] { return !Music().IsPlaying(); }), 0.9, kFewFrames);
    EXPECT_NEAR(SecondsUntil([] { return Music().IsPlaying(); }), 0.1, 0.02);
    EXPECT_EQ(Music().Clip()->name, "GameA");
    // Exact equality is meant: the fade has to land on its target, or the wait would not end
    // there.
    EXPECT_NEAR(SecondsUntil([] { return SoundMgr::GetMusicVolume() == 0.5f; }), 0.4, kFewFrames);

    // The game's two tracks alternate, each starting when the other ends.
    for (const char* next : {"GameB", "GameA"}) {
        Wait(0.5f);
        SkipToEndOfTrack();
        EXPECT_EQ(Music().Clip()->name, next);
    }
}

TEST_F(SoundTest, TitleMusicComesBackAfterTheIntroHoweverSoonItIsSkipped) {
    // After 0.3 s the stopping fade is still under way, after 2 s it is over. Returning to the
    // title must bring the music back in both cases.
    for (const float watched : {0.3f, 2.0f}) {
        EnterScene("Intro");
        SoundMgr::StopMusic(true);
        Wait(watched);
        EXPECT_EQ(SoundMgr::IsMusicPlaying(), watched < 1);
        EnterScene("Login");
        Wait(1);
        EXPECT_GT(Loudness(1), kAudible) << watched;
    }
}

TEST_F(SoundTest, MusicStaysSilentThroughAnAdEvenWhenTheTrackEnds) {
    SoundMgr::SetGlobalMusicVolume(0.5f);
    SoundMgr::FadeOutMusic();
    Wait(0.6f);
    // The track ends during the silence, and its successor must not be heard either.
    SkipToEndOfTrack();
    EXPECT_LT(Loudness(1), kSilent);

    SoundMgr::FadeInMusic(0.8f);
    EXPECT_GT(Loudness(1), kAudible);
    // The level given to FadeInMusic is taken as it is, while the one given to FadeMusicVolume is
    // multiplied by the global volume: 0.5 * 0.5 = 0.25.
    EXPECT_FLOAT_EQ(SoundMgr::GetMusicVolume(), 0.8f);
    SoundMgr::FadeMusicVolume(0.5f);
    Wait(1);
    EXPECT_FLOAT_EQ(SoundMgr::GetMusicVolume(), 0.25f);
}

TEST_F(SoundTest, AnInterruptedCrossFadeDoesNotKeepLaterTracksFromStarting) {
    EnterScene("Menu");
    Wait(0.2f);
    // Cuts into the change of track 0.2 s after it began. If the change stayed marked as running,
    // nothing would follow at the end of the track.
    SoundMgr::FadeInMusic(1);
    SkipToEndOfTrack();
    EXPECT_TRUE(Music().IsPlaying());
}

TEST_F(SoundTest, EffectsFollowTheirVolumeAndPlayMutedWhenOff) {
    // With the music off, the loopback holds nothing but the effect.
    SoundMgr::SetMusic(false);
    const auto loudnessAt = [&](float volume) {
        SoundMgr::SetGlobalSndEffectVolume(volume);
        SoundMgr::PlaySoundEffect("FinalWin", 1, true);
        const double loudness = Loudness(0.5f);
        // Holds at volume 0 as well: the effect plays on, unheard. Stopping it afterwards keeps
        // the next count at one.
        EXPECT_EQ(PlayingEffects(), 1);
        SoundMgr::StopSoundEffect("FinalWin");
        return loudness;
    };
    const double full = loudnessAt(1);
    EXPECT_GT(full, kAudible);
    // Volume 0 also turns the effects switch off. The measurement at 0.5 comes after it and so
    // shows that raising the volume makes effects audible again.
    EXPECT_LT(loudnessAt(0), kSilent);
    EXPECT_FALSE(SoundMgr::SndEffectOn);
    EXPECT_NEAR(loudnessAt(0.5f) / full, 0.5, 0.05);

    // Names are case-sensitive; "ButtonClick" exists.
    SoundMgr::PlaySoundEffect("buttonclick");
    EXPECT_THAT(TakeErrors(), ElementsAre("SoundMgr:No sfx named:buttonclick"));
}

TEST_F(SoundTest, ThePoolGrowsByTwoAndIsReused) {
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 11; ++i) SoundMgr::PlaySoundEffect("ButtonClick");
        EXPECT_EQ(PlayingEffects(), 11);
        Wait(1);
        // One child is the music source. Eleven sounds at once need twelve sources when the pool
        // grows in pairs, and the second round must add none.
        EXPECT_EQ(Named("SoundMgr").ChildCount(), 1 + 12);
    }
}

TEST_F(SoundTest, EveryBakedEffectIsInTheTable) {
    // A clip missing from the table would report an error when played by its name.
    for (const auto& clip : Resources::LoadAll<AudioClip>("Sounds")) SoundMgr::PlaySoundEffect(clip->name);
    EXPECT_THAT(TakeErrors(), IsEmpty());
}

TEST_F(SoundTest, SettingsSurviveARestart) {
    SoundMgr::SetGlobalMusicVolume(0.25f);
    SoundMgr::SetSndEffect(false);
    SoundMgr::SetVibrateFeedback(true);
    RoleVoiceMgr::SetIsOn(false);
    // The fields are overwritten directly, past the setters that save. The values found after
    // staging again must therefore come from storage, not from what was left in memory.
    SoundMgr::GlobalMusicVolume = 1;
    SoundMgr::SndEffectOn = true;
    SoundMgr::VibrateTouchFeedBackOn = false;

    Stage("name: Empty");
    Wait(1);
    EXPECT_FLOAT_EQ(SoundMgr::GetMusicVolume(), 0.25f);
    EXPECT_FALSE(SoundMgr::SndEffectOn || RoleVoiceMgr::IsOn());
    EXPECT_TRUE(SoundMgr::VibrateTouchFeedBackOn);
}

TEST_F(SoundTest, ButtonsClickVibrateAndFlipTheirSwitches) {
    const auto haptics = std::make_shared<FeltHaptics>();
    Platform::Current().haptics = haptics;
    Template::Build(R"({include: Kit/Canvas, AudioSource: {}, SoundCtrl: {mSoundType: EST_Music}, children: [
        {include: Kit/Switch, rect: {at: [0, 200]}},
        {each: [{type: EST_Vibrate}, {type: EST_Music}], name: $type, rect: {at: [$(i * 200), 0]}, Image: {}, Button: {},
         SoundBtn: {m_SoundType: $type, m_ImageSoundOn: UI/toggle_on, m_ImageSoundOff: UI/toggle_off}},
        {repeat: 2, name: Voice$i, rect: {at: [$(i * 200), -200]}, Image: {}, Button: {},
         UIRoleVoiceSwitchButton: {m_SpriteOn: UI/toggle_on, m_SpriteOff: UI/toggle_off}}]})");
    Frames();
    Tap("Switch");
    // The click is heard, but vibration is still off.
    EXPECT_EQ(PlayingEffects(), 1);
    EXPECT_THAT(haptics->felt, IsEmpty());
    Tap("EST_Vibrate");
    Tap("Switch");
    SoundMgr::VibrateNope();
    // The two taps since vibration was switched on yield a single Pop between them.
    EXPECT_THAT(haptics->felt, ElementsAre(EHaptic::Pop, EHaptic::Nope));

    Tap("EST_Music");
    EXPECT_EQ(On<Image>("EST_Music").m_Sprite->name, "toggle_off");
    // SoundCtrl mutes the source beside it when the music switch goes off.
    EXPECT_TRUE(On<AudioSource>("Canvas").IsMuted());
    Tap("Voice0");
    // Voice0 was tapped, but both buttons show the one shared setting.
    EXPECT_EQ(On<Image>("Voice1").m_Sprite->name, "toggle_off");
}

TEST_F(SoundTest, CardsSpeakInTurn) {
    SoundMgr::SetMusic(false);
    const auto& [id, card] = *StaticDataMgr::Instance().CardDataMap.begin();
    // A card holds its turn for the length of its clip, but for one second at most.
    const float turn = std::min(Resources::Load<AudioClip>("CardSound/" + card.Sound)->Length(), 1.0f);
    const AudioSource& voice = On<AudioSource>("RoleVoiceMgr");

    for (int i = 0; i < 3; ++i) RoleVoiceMgr::PlayCardSound(id);
    RoleVoiceMgr::PlayCardSound(999999);
    // Moves past the start of the first clip; otherwise the condition below, a time near zero,
    // would hold at once. It next holds when the second card begins.
    Wait(0.1f);
    EXPECT_NEAR(SecondsUntil([&] { return voice.Time() < 0.02f; }), turn - 0.1, kFewFrames);
    // Clearing drops the waiting cards, while the one speaking is heard to go on.
    RoleVoiceMgr::ClearQueuedSound();
    EXPECT_GT(Loudness(turn), kAudible);
    Wait(2);

    SoundMgr::SetSndEffect(false);
    RoleVoiceMgr::PlayCardSound(id);
    // Card voices obey the effects switch too.
    EXPECT_LT(Loudness(0.5f), kSilent);
}

TEST_F(SoundTest, TheStandAlonePlayersTakeTurnsAndFade) {
    Object& ctrl = Template::Build("{AudioSource: [{}, {}, {}], SoundCtrl: {}}");
    Template::Build("{AudioSource: {}, BgmCtrl: {bgmList: [Music/Menu, Music/GameA]}}");
    Frames();
    ctrl.Get<SoundCtrl>()->PlayClip(Music().Clip(), true);
    // The first clip played lands on the second of the three sources.
    EXPECT_TRUE(ctrl.GetAll<AudioSource>()[1]->IsPlaying());

    BgmCtrl::instance->SwitchBgmByIndex(BgmCtrl::EBgmIndex::GAME_A);
    const AudioSource& source = *BgmCtrl::instance->GetBmgAS();
    // The clip changes only after the old one has faded, and by then the volume is back at 1.
    EXPECT_NEAR(SecondsUntil([&] { return source.Clip()->name == "GameA"; }), 1.25, kFewFrames);
    EXPECT_EQ(source.Volume(), 1);
}

}  // namespace
}  // namespace wm::test
