/*
 * Fills a draw list, captures it with the current renderer and compares single pixels, with (0, 0)
 * at the bottom left. The fixture's list has a target of 64 by 64 pixels and is reset between
 * pictures, since drawing adds to what is there. Stretched over the whole target, the
 * four-coloured texture shows a quarter of 32 by 32 pixels in each colour. Two tests make picture
 * files with ffmpeg to look at loading, memory and damage.
 */
#include "engine/graphics/renderer.h"

#include "engine/base/error.h"
#include "engine/base/files.h"
#include "tests/engine/color_matcher.h"
#include "tests/engine/made_resources.h"
#include "tests/support/logged_errors.h"

namespace wm::test {
namespace {

/// Red and green along the bottom, blue and white along the top.
Asset<Texture> FourColors() {
    Bitmap pixels(2, 2);
    pixels.SetPixel(0, 0, kRed);
    pixels.SetPixel(1, 0, kGreen);
    pixels.SetPixel(0, 1, kBlue);
    pixels.SetPixel(1, 1, kWhite);
    auto texture = std::make_shared<Texture>(pixels);
    texture->filter = Texture::EFilter::Nearest;
    return texture;
}

class RendererTest : public testing::Test {
protected:
    Bitmap Shot() const { return Renderer::Current().Capture(list); }

    const Rect all{{0, 0}, {64, 64}};
    DrawList list{all.Size()};
};

TEST_F(RendererTest, OriginIsBottomLeftForPlacesTexturesAndClips) {
    list.SetClip({{8, 0}, {64, 48}});
    list.AddRect(FourColors(), {}, all);
    const Bitmap shot = Shot();
    EXPECT_THAT(shot.Pixel(8, 0), LooksLike(kRed));
    EXPECT_THAT(shot.Pixel(63, 0), LooksLike(kGreen));
    EXPECT_THAT(shot.Pixel(8, 47), LooksLike(kBlue));
    EXPECT_THAT(shot.Pixel(7, 0), LooksLike(kBlack));
    EXPECT_THAT(shot.Pixel(8, 48), LooksLike(kBlack));
}

TEST_F(RendererTest, PaintsMixWithWhatIsBehind) {
    const std::pair<Paint, Color> cases[] = {
        {{}, kRed},
        {{.tint = {1, 1, 1, 0.5f}}, {0.5f, 0, 0.5f}},
        {{.tint = {0.5f, 1, 1}}, {0.5f, 0, 0}},
        {{.tint = {1, 1, 1, 0.5f}, .blend = EBlend::Additive}, {0.5f, 0, 1}},
        {{.grey = true}, {0.3f, 0.3f, 0.3f}},
    };
    const Asset<Texture> texture = FourColors();
    // Pixel (1, 1) lies in the red quarter, over blue. Half-transparent red gives (0.5, 0, 0.5);
    // added instead, it leaves the blue whole, (0.5, 0, 1).
    for (const auto& [paint, expected] : cases) {
        list.Reset(all.Size());
        list.AddRect(nullptr, {}, all, {kBlue});
        list.AddRect(texture, {}, all, paint);
        EXPECT_THAT(Shot().Pixel(1, 1), LooksLike(expected));
    }
}

TEST_F(RendererTest, OnlyWhatFillsTheTargetOpaquelyDropsWhatIsBehind) {
    const auto quadsAfter = [&](const auto& addCover) {
        list.Reset(all.Size());
        list.AddRect(nullptr, {}, all, {kBlue});
        addCover();
        // One quad means that the cover threw out the blue one before it, two that both are kept.
        return list.Quads().size();
    };
    EXPECT_EQ(quadsAfter([&] { list.AddRect(nullptr, {}, {{-5, 0}, {70, 64}}); }), 1);
    EXPECT_EQ(quadsAfter([&] { list.AddRect(nullptr, {}, {{1, 0}, {64, 64}}); }), 2);
    EXPECT_EQ(quadsAfter([&] { list.AddRect(nullptr, {}, all, {kRed.WithAlpha(0.99f)}); }), 2);
    EXPECT_EQ(quadsAfter([&] { list.AddTriangle(nullptr, {{{{0, 0}}, {{64, 0}}, {{64, 64}}}}); }), 2);
    const auto addClipped = [&] {
        list.SetClip({{0, 0}, {64, 63}});
        list.AddRect(nullptr, {}, all);
    };
    EXPECT_EQ(quadsAfter(addClipped), 2);
}

TEST_F(RendererTest, OffsetTextureRepeats) {
    // Pixel 1 has u = -0.5 + 1.5 / 64, about -0.48, which wraps to 0.52, and v is about 0.52: the
    // white quarter. Pixel 62 comes to about 0.48 and 1.48, the red one.
    list.AddRect(FourColors(), {}, all, {}, {{-0.5f, 0.5f}, {0.5f, 1.5f}});
    const Bitmap shot = Shot();
    EXPECT_THAT(shot.Pixel(1, 1), LooksLike(kWhite));
    EXPECT_THAT(shot.Pixel(62, 62), LooksLike(kRed));
}

TEST_F(RendererTest, NineSliceKeepsItsBordersUnlessTheyDoNotFit) {
    // A size of 20 makes the border of 10 half of the two-pixel texture, so the corner is red and
    // ends just where the colours change.
    Sprite sprite{.texture = FourColors(), .size = {20, 20}, .border = {10, 10, 0, 0}};
    list.AddSliced(sprite, {}, all);
    EXPECT_THAT(Shot().Pixel(9, 9), LooksLike(kRed));
    EXPECT_THAT(Shot().Pixel(10, 10), LooksLike(kWhite));

    list.Reset(all.Size());
    // A height of 5 has no room for the lower border of 10. The left border shrinks by the same
    // half, so red now ends at column 5.
    list.AddSliced(sprite, {}, {{0, 0}, {64, 5}});
    EXPECT_THAT(Shot().Pixel(4, 4), LooksLike(kRed));
    EXPECT_THAT(Shot().Pixel(5, 4), LooksLike(kGreen));
    EXPECT_THAT(Shot().Pixel(4, 5), LooksLike(kBlack));
}

TEST_F(RendererTest, ChangedPixelsMakeADifferentFrame) {
    const Asset<Texture> texture = FourColors();
    const auto frame = [&] {
        list.Reset(all.Size());
        list.AddRect(texture, {}, all);
        return list;
    };
    const DrawList before = frame();
    EXPECT_THAT(Shot().Pixel(1, 1), LooksLike(kRed));
    EXPECT_TRUE(frame() == before);

    Bitmap green(3, 3);
    green.Fill(kGreen);
    texture->SetPixels(green);
    // The list names the same texture in the same place; what differs is the content set in
    // between.
    EXPECT_FALSE(frame() == before);
    EXPECT_THAT(Shot().Pixel(1, 1), LooksLike(kGreen));
}

TEST_F(RendererTest, SmallCopyOfAFinePatternIsEvenAndTakesLittleMemory) {
    MadeResources made;
    made.Synthesize("stripes.webp", "color=s=512x512,format=gbrp,geq=r=255*not(mod(X\\,4)):g=0:b=0",
                    "-frames 1 -lossless 1");
    auto texture = Resources::Load<Texture>("stripes");
    list.AddRect(texture, {}, all);
    // One column in four is red. Shrinking 512 to 64 puts eight columns, two of them red, into a
    // pixel, which makes 0.25 everywhere.
    EXPECT_THAT(Shot().Pixel(31, 31), LooksLike({0.25f, 0, 0}));
    EXPECT_LT(Renderer::Current().TextureBytes(), 512 * 512 * 4 / 2);

    // The list, the local pointer and the resource cache must all let go of the texture before the
    // next frame can give its memory back.
    list.Reset(all.Size());
    texture.reset();
    Resources::ReleaseUnused();
    Shot();
    EXPECT_EQ(Renderer::Current().TextureBytes(), 0);
}

TEST_F(RendererTest, SpriteTakesItsFactsIsNotDecodedUntilDrawnAndShowsNothingWhenDamaged) {
    MadeResources made;
    made.Synthesize("whole.webp", "testsrc=s=128x64", "-frames 1");
    made.Write("torn.webp", Files::Read(made.Path("whole.webp")).substr(0, 80));
    made.Write("noise.webp", "not a picture");
    made.Write("Pictures.yaml", "torn: {density: 4, pivot: [0.5, 0], border: [1, 2, 3, 4]}");

    const auto whole = Resources::Load<Sprite>("whole");
    EXPECT_EQ(whole->Bounds(), (Rect{{-32, -16}, {32, 16}}));
    const auto noise = Resources::Load<Sprite>("noise");
    const auto torn = Resources::Load<Sprite>("torn");
    // 128 by 64 pixels at density 4 are 32 by 16 units, and the pivot (0.5, 0) sets them around x
    // = 0 and above y = 0.
    EXPECT_EQ(torn->Bounds(), (Rect{{-16, 0}, {16, 16}}));
    EXPECT_EQ(torn->border, (Sprite::Border{1, 2, 3, 4}));

    // Both are opaque pictures by their headers, but only the whole one may hide what is behind it.
    for (int frame = 0; frame < 2; ++frame) {
        list.Reset(all.Size());
        list.AddRect(nullptr, {}, all, {kBlue});
        list.AddRect(torn->texture, {}, all);
        list.AddRect(noise->texture, {}, all);
        EXPECT_THAT(Shot().Pixel(1, 1), LooksLike(kBlue));
    }
    EXPECT_EQ(torn->texture->Pixels().Pixel(1, 1).a, 0);
    // Two damaged pictures drawn in two frames give two errors, so neither is reported again in
    // the second frame.
    EXPECT_EQ(TakeErrors("Damaged picture"), 2);
    list.AddRect(whole->texture, {}, all);
    Shot();
    EXPECT_TRUE(whole->texture->IsOpaque() && !torn->texture->IsOpaque());
}

TEST_F(RendererTest, ResamplingKeepsTransparencyAndEncodes) {
    Bitmap pixels(4, 4);
    for (int y = 0; y < 4; ++y) pixels.SetPixel(0, y, kRed);
    const Bitmap half = Renderer::Current().Resample(std::make_shared<Texture>(pixels), 2, 2);
    // A red and a clear column are averaged to half the opacity, but the red stays full: clear
    // pixels must not darken it.
    EXPECT_THAT(half.Pixel(0, 0), LooksLike(kRed.WithAlpha(0.5f)));
    EXPECT_EQ(half.Pixel(1, 0).a, 0);
    EXPECT_TRUE(half.EncodePng().starts_with("\x89PNG"));
    EXPECT_THROW(half.SavePng("/dev/null/shot.png"), Error);
}

}  // namespace
}  // namespace wm::test
