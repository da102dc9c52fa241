/*
 * Plays a made tone through the mixer's loopback output and measures the samples, so that volume,
 * pitch, loops, one shots and broken clips are judged by their sound as well as by what the source
 * reports. Listen moves the mixer on and takes the samples, so the listening times within a test
 * add up to the playing time it checks.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/core/world.h"
#include "tests/engine/made_resources.h"
#include "tests/support/logged_errors.h"

namespace wm::test {
namespace {

struct Heard {
    float peak = 0;
    float hertz = 0;
};

/// A source whose clip is two seconds of a 400 Hz tone at half of full scale.
class AudioSourceTest : public testing::Test {
protected:
    AudioSourceTest() {
        made.Synthesize("tone.ogg", "sine=400:d=2,volume=4");
        source.SetClip(Resources::Load<AudioClip>("tone"));
        Mixer::SetOutput(Mixer::EOutput::Loopback);
    }
    // The output is set for the mixer as a whole, so the loopback would outlast this fixture.
    ~AudioSourceTest() override { Mixer::SetOutput(Mixer::EOutput::Silent); }

    /// Lets the time pass, and measures its second half.
    static Heard Listen(float seconds) {
        for (int frame = 0; frame < std::lround(seconds * 50); ++frame) Mixer::Advance(0.02f);
        const std::vector<float> samples = Mixer::TakeLoopback();
        Heard heard;
        // Left and right samples alternate. Dividing by 4 before doubling starts the second half
        // on a left sample, and steps of 2 stay on the left.
        for (std::size_t i = samples.size() / 4 * 2; i < samples.size(); i += 2) {
            heard.peak = std::max(heard.peak, samples[i]);
            // One rise through zero is one period. Of 0.2 s the measured half lasts 0.1 s, so 40
            // rises, counted as 2 / 0.2 = 10 each, make 400 Hz.
            if (samples[i - 2] < 0 && samples[i] >= 0) heard.hertz += 2 / seconds;
        }
        return heard;
    }

    MadeResources made;
    // Members are built in this order: the world must stand before the speaker is created in it.
    World world;
    AudioSource& source = Object::Create("Speaker").Add<AudioSource>();
};

TEST_F(AudioSourceTest, VolumeMuteAndPitchAreHeard) {
    source.Play();
    EXPECT_NEAR(Listen(0.2f).peak, 0.5f, 0.03f);
    source.SetVolume(0.5f);
    EXPECT_NEAR(Listen(0.2f).peak, 0.25f, 0.03f);
    source.SetMuted(true);
    EXPECT_LT(Listen(0.2f).peak, 0.001f);
    EXPECT_TRUE(source.IsPlaying());
    source.SetMuted(false);
    source.SetPitch(2);
    EXPECT_NEAR(Listen(0.4f).hertz, 800, 10);
    // Muted time counts too: three times 0.2 s at normal pitch and 0.4 s at double pitch make 0.6
    // + 0.8 = 1.4 s.
    EXPECT_NEAR(source.Time(), 1.4f, 0.01f);
}

TEST_F(AudioSourceTest, ClipEndsOrLoopsOnTimeHeardOrNot) {
    for (const auto output : {Mixer::EOutput::Loopback, Mixer::EOutput::Silent}) {
        Mixer::SetOutput(output);
        source.SetLooping(false);
        source.Play();
        source.SetTime(1);
        // From 1 s this reaches 1.9 s of the two; the next 0.2 s pass the end.
        Listen(0.9f);
        EXPECT_TRUE(source.IsPlaying());
        Listen(0.2f);
        EXPECT_FALSE(source.IsPlaying());

        source.SetLooping(true);
        source.Play();
        EXPECT_NEAR(Listen(5).hertz, output == Mixer::EOutput::Silent ? 0 : 400, 2);
        // Five seconds are two rounds of the clip and one second of the third.
        EXPECT_NEAR(source.Time(), 1, 0.02f);
    }
}

TEST_F(AudioSourceTest, OneShotsOverlapAndEndWithTheObject) {
    source.PlayOneShot(source.Clip(), 0.5f);
    Listen(1);
    source.PlayOneShot(source.Clip(), 0.5f);
    // One second is 400 whole periods, so both tones are in phase and their peaks add up: 0.25 +
    // 0.25. The time is that of the later one.
    EXPECT_NEAR(Listen(0.2f).peak, 0.5f, 0.03f);
    EXPECT_NEAR(source.Time(), 0.2f, 0.01f);

    source.GetObject().SetActive(false);
    EXPECT_FALSE(source.IsPlaying());
    EXPECT_LT(Listen(0.2f).peak, 0.001f);
}

TEST_F(AudioSourceTest, FloodOfSoundsDoesNotSilenceAMoreImportantOne) {
    source.SetPriority(255);
    source.Play();
    AudioSource& noisy = Object::Create("Noisy").Add<AudioSource>();
    // At volume 0 these add nothing to the peak, so the 0.5 below can come from the first source
    // alone.
    for (int i = 0; i < 300; ++i) noisy.PlayOneShot(source.Clip(), 0);
    EXPECT_NEAR(Listen(0.2f).peak, 0.5f, 0.03f);
}

TEST_F(AudioSourceTest, DamagedClipIsSilentOverAtOnceAndLoggedOnce) {
    const std::string whole = Files::Read(made.Path("tone.ogg"));
    for (const auto& [name, bytes] :
         {std::pair("torn", whole.substr(0, 99)), {"noise", std::string(3000, '\x5a')}, {"empty", std::string()}}) {
        SCOPED_TRACE(name);
        made.Write(Concat(name, ".ogg"), bytes);
        const auto clip = Resources::Load<AudioClip>(name);
        for (int time = 0; time < 2; ++time) {
            source.SetClip(clip);
            // A loop over a clip of length 0 must end as well, instead of starting again for ever.
            source.SetLooping(true);
            source.Play();
            source.PlayOneShot(clip);
            EXPECT_FALSE(source.IsPlaying());
            EXPECT_LT(Listen(0.2f).peak, 0.001f);
        }
        EXPECT_EQ(clip->Length(), 0);
        EXPECT_EQ(TakeErrors(Concat("Damaged sound: ", made.Path(Concat(name, ".ogg")))), 1);
    }
}

}  // namespace
}  // namespace wm::test
