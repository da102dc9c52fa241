/*
 * Checks the way from marked-up text to pixels: ParseRichText cuts a string into spans, TextBlock
 * wraps and fits them into a box and answers questions about size and carets, and Draw puts the
 * result on a DrawList that the renderer captures. Block and Shot share the 300x100 area, so a
 * block with the default box fills the whole shot. The y axis points up, so a caret on a later
 * line has a smaller y.
 */
#include "engine/text/text_block.h"

#include <set>

#include "engine/graphics/renderer.h"
#include "engine/text/fonts.h"
#include "engine/text/rich_text.h"
#include "tests/engine/color_matcher.h"

namespace wm::test {
namespace {

TextBlock Block(std::string_view text, const TextStyle& style = {}, Vec2 box = {300, 100}) {
    TextBlock block;
    block.Set(text, style, {{}, box});
    return block;
}

Bitmap Shot(const TextBlock& block, Color color = kWhite) {
    DrawList list({300, 100});
    block.Draw(list, {}, color);
    return Renderer::Current().Capture(list);
}

// Counts exact matches only, so blended pixels at the edges of glyphs are left out.
int PixelsOf(const Bitmap& shot, Color color) {
    int count = 0;
    for (int y = 0; y < shot.Height(); ++y) {
        for (int x = 0; x < shot.Width(); ++x) count += shot.Pixel(x, y) == color;
    }
    return count;
}

// The base size is 20, so size=10 gives the scale 0.5 and 150% gives 1.5. Closing the inner color
// brings back red for "c", a line break joins the running span, and a closing tag with nothing
// left to close is dropped.
TEST(RichText, TagsNestAndClose) {
    const std::vector<TextSpan> expected = {
        {.text = "a", .color = kRed},
        {.text = "b", .bold = true, .scale = 0.5f, .color = kBlue},
        {.text = "c\n", .color = kRed},
        {.text = "coin", .isSprite = true},
        {.text = "7", .isSprite = true, .scale = 1.5f},
    };
    EXPECT_EQ(ParseRichText("<color=red>a<color=#0000FF><b><size=10>b</size></b></color>c<br></color></color>"
                            "<sprite name=\"coin\"><size=150%><sprite=7>",
                            20),
              expected);
}

// An unknown tag, or a known one with an empty or unusable value, stays in the text as written, in
// a single plain span.
TEST(RichText, WhatIsNoTagIsText) {
    for (const std::string text :
         {"a<b", "1 < 2 > 0", "<>", "<color=>", "<color=nope>", "<size=nan>", "<sprite=>", "<i>"}) {
        EXPECT_EQ(ParseRichText(text, 20), std::vector{TextSpan{text}});
    }
}

TEST(TextBlock, HostileTextsAndStylesAreDrawnWithoutHarm) {
    // Among these are bytes that are not UTF-8, a zero byte, which needs the explicit length of 3
    // to get into the string, absurd sizes and very long runs.
    const std::string texts[] = {"",
                                 "\n",
                                 "<b>",
                                 "<size=1e30>W<size=-99>w",
                                 "<sprite=../../x>",
                                 "\xff\xc3(",
                                 {"a\0b", 3},
                                 "עברית ع 🦊",
                                 std::string(9000, '<'),
                                 "<size=999>" + std::string(9000, 'W')};
    for (const std::string& text : texts) {
        for (const TextStyle& style : {TextStyle{.minSize = 8, .outline = 2}, TextStyle{.size = 0, .wrap = false}}) {
            const TextBlock block = Block(text, style);
            // The sum is finite only if both numbers are, so one check covers the width and a
            // caret index far past the end.
            EXPECT_TRUE(std::isfinite(block.PreferredSize().x + block.Caret(99999).min.x));
            Shot(block);
        }
    }
}

TEST(TextBlock, WrapsThenShrinksThenOverflows) {
    const std::string text = "Gain two attack whenever a friend is summoned";
    const TextBlock roomy = Block(text, {.minSize = 10});
    EXPECT_EQ(roomy.LineCount(), 2);
    EXPECT_EQ(roomy.FittedSize(), 24);
    EXPECT_GT(roomy.PreferredSize().x, 300);
    // The width is that of the text on one line, while the height counts the wrapped lines: 2 *
    // 1.2 * 24 = 57.6. A box that wide therefore needs one line only.
    EXPECT_FLOAT_EQ(roomy.PreferredSize().y, 2 * 1.2f * 24);
    EXPECT_EQ(Block(text, {}, roomy.PreferredSize()).LineCount(), 1);

    const TextBlock tight = Block(text, {.minSize = 10}, {300, 48});
    // Two lines of 1.2 times the size fill the height of 48 at size 20. With a minimum of 22 they
    // need 52.8, so the text overflows.
    EXPECT_NEAR(tight.FittedSize(), 20, 0.3f);
    EXPECT_FALSE(tight.Overflows());
    EXPECT_TRUE(Block(text, {.minSize = 22}, {300, 48}).Overflows());
    EXPECT_TRUE(Block(text, {.wrap = false}).Overflows());
}

TEST(TextBlock, WordsAreKeptWholeWherePossible) {
    // With room to shrink, the word gets smaller rather than broken; without it, the word is
    // split.
    EXPECT_EQ(Block("Einstellungen", {.minSize = 10}, {120, 100}).LineCount(), 1);
    EXPECT_EQ(Block("Einstellungen", {}, {120, 100}).LineCount(), 2);

    const TextBlock korean = Block("공격력을 얻습니다", {}, {140, 100});
    // Character 5 is the first after the space. It would still fit on the first line, but it moves
    // down with the rest of its word.
    EXPECT_LT(korean.Caret(5).min.y, korean.Caret(0).min.y);
    const TextBlock icon = Block("Gain +2<sprite name=\"coin\">", {}, {100, 100});
    // The number goes to the next line together with the picture that follows it, although "+2"
    // alone had room.
    EXPECT_LT(icon.Caret(5).min.y, icon.Caret(0).min.y);
}

TEST(TextBlock, CaretsCountCharactersAndLiteralTagsTakeRoom) {
    const TextBlock block = Block("é<b>猫", {.literal = true, .align = ETextAlign::Left});
    EXPECT_EQ(block.Caret(0).min.x, 0);
    EXPECT_FLOAT_EQ(block.Caret(0).Center().y, 50);
    // Carets count characters, not bytes: the literal tag takes three places, and the last
    // character, from 4 to 5, is one full size of 24 wide.
    EXPECT_NEAR(block.Caret(5).min.x - block.Caret(4).min.x, 24, 0.1f);
    // The point lies 2 to the right of the caret and 70 above the middle, outside the box, and
    // still finds its column.
    for (int i = 0; i <= 5; ++i) EXPECT_EQ(block.CaretAt(block.Caret(i).Center() + Vec2{2, 70}), i);
}

TEST(TextBlock, ColorLeavesTagsOutlineAndPicturesAlone) {
    const TextStyle style{.size = 48, .outline = 3, .outlineColor = kBlue};
    const Bitmap shot = Shot(Block("H<color=#00FF00>H</color>", style), kRed);
    for (const Color color : {kRed, kGreen, kBlue}) EXPECT_GT(PixelsOf(shot, color), 200);

    const TextBlock coin = Block("<sprite name=\"coin\">");
    EXPECT_TRUE(Shot(coin, kBlue) == Shot(coin, kRed));
    // Proves that the picture was drawn at all, since two empty shots would be equal too: more
    // than 300 of the 30000 pixels are not black.
    EXPECT_LT(PixelsOf(Shot(coin), kBlack), 300 * 100 - 300);
}

TEST(TextBlock, AnimationReusesRastersAndEndsPixelForPixel) {
    const TextBlock block = Block("Victory", {.outline = 2});
    std::set<Asset<Texture>> rasters;
    DrawList list;
    for (int frame = 1; frame <= 70; ++frame) {
        // The text grows for 60 frames and then rests for 10, at scale 2 and still at a fractional
        // offset of 0.3.
        const float t = std::min(frame, 60) / 60.0f;
        list.Reset({1280, 720});
        block.Draw(list, Affine::From({0.3f, 0.3f}, 0, Vec2(2 * t)), {1, t, 0, t});
        rasters.insert(list.Quads().at(0).texture);
    }
    // Scale and color change in each of the first 60 frames, yet few textures are made: a raster
    // is stretched until another is worth making. At rest it is drawn one to one, with its corner
    // moved to a whole pixel.
    EXPECT_LE(rasters.size(), 5);
    const DrawList::Quad& last = list.Quads()[0];
    EXPECT_FLOAT_EQ(last.magnification, 1);
    EXPECT_EQ(last.corners[0].position.x, std::round(last.corners[0].position.x));
}

TEST(Fonts, LanguagePicksTheShapesOfHanCharacters) {
    const TextBlock block = Block("骨直", {.size = 60});
    std::set<std::string> looks;
    for (const char* language : {"zh-CN", "zh-TW", "ja"}) {
        // The block was laid out once, before the loop, so a change of language has to reach text
        // that is already set.
        Fonts::SetLanguage(language);
        looks.insert(Shot(block).EncodePng());
    }
    // The language belongs to the whole process, so "ja" would otherwise stay in force for the
    // tests that follow.
    Fonts::SetLanguage("en");
    EXPECT_EQ(looks.size(), 3);
    EXPECT_EQ(Fonts::MissingCharacters(
                  "Español Tiếng Việt Русский 简体繁體 日本語です 한국어\n🦊🦊"),
              "🦊");
}

}  // namespace
}  // namespace wm::test
