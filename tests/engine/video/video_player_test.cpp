/*
 * Plays a synthesized film through the whole application, stepping time by hand, and compares
 * pixels, sound and the playing state at known moments. The picture is fetched once before Play,
 * and later frames appear in that same texture.
 */
#include "engine/video/video_player.h"

#include "engine/base/error.h"
#include "engine/host/application.h"
#include "tests/engine/color_matcher.h"
#include "tests/engine/made_resources.h"
#include "tests/support/logged_errors.h"

namespace wm::test {
namespace {

TEST(VideoPlayer, PlaysPictureAndSoundThenHoldsTheLastFrame) {
    MadeResources made;
    // A second of red and a second of blue, under a white band, at a size that the codec has to pad.
    made.Synthesize(
        "film.ogv",
        "color=red:100x50:d=1[a];color=blue:100x50:d=1[b];[a][b]concat,drawbox=h=10:c=white:t=fill;sine=d=2", "-q:v 9");
    // Each step is a tenth of a second, so a count of frames gives the place in the film.
    Application application({.headless = true, .fixedStep = 0.1f, .loopbackSound = true});
    const auto play = [&](int frames) {
        for (int i = 0; i < frames; ++i) application.Step();
    };
    Object& object = Object::Create("Film");
    auto& player = object.Add<VideoPlayer>();
    player.m_AudioSource = &object.Add<AudioSource>();
    player.m_Clip = Resources::Load<VideoClip>("film");
    const Asset<Texture> picture = player.Picture();
    EXPECT_EQ(picture->Size(), Vec2(100, 50));

    player.Play();
    // At 0.9 seconds the film is still red. Row 0 is the bottom row: the white band, drawn along
    // the top, covers rows 40 to 49.
    play(9);
    EXPECT_THAT(picture->Pixels().Pixel(50, 10), LooksLike(kRed));
    EXPECT_THAT(picture->Pixels().Pixel(50, 48), LooksLike(kWhite));
    EXPECT_THAT(Mixer::TakeLoopback(), testing::Contains(testing::Gt(0.1f)));
    // This makes 1.8 of 2 seconds; the 4 steps after it pass the end, and the last frame stays in
    // the texture.
    play(9);
    EXPECT_TRUE(player.IsPlaying());
    play(4);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_THAT(picture->Pixels().Pixel(50, 10), LooksLike(kBlue));

    player.Play();
    // Playing again after the end shows the first frame at once, without a step.
    EXPECT_THAT(picture->Pixels().Pixel(50, 10), LooksLike(kRed));
}

TEST(VideoPlayer, DamagedFilmShowsNothingAndIsOverAtOnce) {
    MadeResources made;
    // The signature of the container is there, but no stream follows. Loading and Play do not
    // throw; the damage ends in one logged error, no picture and a player that has stopped.
    made.Write("film.ogv", "OggS and nothing more");
    Application application({.headless = true, .fixedStep = 0.1f});
    auto& player = Object::Create("Film").Add<VideoPlayer>();
    player.m_Clip = Resources::Load<VideoClip>("film");
    player.Play();
    application.Step();
    EXPECT_EQ(player.Picture(), nullptr);
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_EQ(TakeErrors("Damaged film"), 1);
}

}  // namespace
}  // namespace wm::test
