/*
 * Pins down the exact results of the helper functions: random draws, text formatting, lenient
 * conversions, curves, object lookup, textures and background work. Most cases are plain calls
 * with fixed answers, so a failure points at the rule that changed. Bad input mostly gives a
 * neutral value and a log entry, which the tests read as well; only a reversed range of whole
 * numbers throws.
 */
#include <climits>
#include <cmath>
#include <future>
#include <set>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/text.h"
#include "engine/canvas/image.h"
#include "foundation/helpers/async_action.h"
#include "foundation/helpers/bezier_curve_maker.h"
#include "foundation/helpers/h.h"
#include "foundation/helpers/md5.h"
#include "foundation/view/h_view.h"
#include "tests/foundation/world_test.h"
#include "tests/support/data/game_data.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using namespace std::string_literals;
using HelpersTest = WorldTest;

TEST(SysRandom, DrawsExcludeTheUpperBoundAndRepeatWithASeed) {
    const auto draws = [] {
        SysRandom::Seed(7);
        std::vector<int> numbers(200);
        // The upper bound 2 is excluded, and 200 draws are plenty to meet each of -1, 0 and 1.
        for (int& number : numbers) number = SysRandom::Range(-1, 2);
        return numbers;
    };
    const auto first = draws();
    EXPECT_EQ(draws(), first);
    EXPECT_THAT(std::set(first.begin(), first.end()), ElementsAre(-1, 0, 1));
    // A reversed range throws for whole numbers but is accepted for floats, below. An empty range
    // gives its bound.
    EXPECT_THROW(SysRandom::Range(3, 2), Error);
    EXPECT_EQ(SysRandom::Range(5, 5), 5);
    // The width of this range does not fit an int, so it must not be computed in one.
    EXPECT_LT(SysRandom::Range(INT_MIN, INT_MAX), INT_MAX);
    EXPECT_NEAR(SysRandom::Range(3.0f, 2.0f), 2.5f, 0.5f);
}

TEST(Helpers, ChanceAndShuffleDrawAsTheRulesExpect) {
    // The first two numbers serve the chances and the last two the shuffle. A chance of 0.5
    // includes the draw 50 and excludes 51.
    const ScriptedDraws draws{50, 51, 4, 0};
    EXPECT_TRUE(H::CalculateProbability(0.5f));
    EXPECT_FALSE(H::CalculateProbability(0.5f));
    std::vector list = {1, 2, 3, 4, 5};
    H::ShuffleList(list);
    // Five items take just two swaps: place 0 with 4 gives 5 2 3 4 1, then place 1 with 0 gives 2
    // 5 3 4 1. The number of draws matters, since any further draw would shift all later ones.
    EXPECT_THAT(list, ElementsAre(2, 5, 3, 4, 1));
    EXPECT_EQ(draws.Count(), 4);
}

TEST(Helpers, Texts) {
    // Hours run past 24, units of zero are left out unless nothing else remains, and numbers are
    // shortened from five digits on. 12500 rounds up to 13K, and an unclosed tag cuts off the rest
    // of the text. Of two equally close matches the first listed wins, and "axx", two edits away,
    // falls below 0.5.
    const std::pair<std::string, const char*> cases[] = {
        {H::GetTimeString(59), "0:59"},
        {H::GetTimeString(90'061), "25:01:01"},
        {H::GetHMSTimeString(0), "0s"},
        {H::GetHMSTimeString(3601), "1h1s"},
        {H::GetShortNumberString(9999, 2), "9999"},
        {H::GetShortNumberString(12'345, 1), "12.3K"},
        {H::GetShortNumberString(12'500, 0), "13K"},
        {H::GetShortNumberString(1'000'000, 2), "1.00M"},
        {H::GetShortNumberString(INT64_MAX, 0), "9223Z"},
        {H::GetPlainText("<b>Hi</b> a>b <cut"), "Hi a>b "},
        {H::GetMostMatchString("abc", {"abd", "xbc"}, 0.5f), "abd"},
        {H::GetMostMatchString("abc", {"axx"}, 0.5f), ""},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(text, expected);
    EXPECT_EQ(H::LevenshteinDistance("flaw", "lawn"), 2);
    // Distance is counted in UTF-16 units: the emoji takes two, the character before it one.
    EXPECT_EQ(H::LevenshteinDistance("", "好😀"), 3);
    EXPECT_FLOAT_EQ(H::GetGrossTextReadTime("a  <b>b</b>"), 0.69f);
    EXPECT_FLOAT_EQ(H::GetGrossTextReadTime("你好!"), 0.51f);
    EXPECT_EQ(H::ColorFromHtmlString("FF0000"), (Color{1, 0, 0, 1}));
    // Text that is no color gives the default one instead of an error.
    EXPECT_EQ(H::ColorFromHtmlString("zz"), Color{});
    // The MD5 of nothing is d41d8cd9 8f00b204 e9800998 ecf8427e, and d98c has no partner.
    EXPECT_EQ(Helper::MD5::ConvertToMD5(""), Utf8::Encode(U"\u1dd4\ufffd\u008f\u04b2\u80e9\u9809\uf8ec\u7e42"));
}

TEST(Helpers, LenientConversions) {
    // Fractions are rounded down, so -2.5 becomes -3. Floating values that do not fit give 0,
    // whereas a wide integer keeps its low 32 bits: 0x100000005 becomes 5.
    const std::pair<Boxed, int> ints[] = {{2.7, 2},  {-2.5f, -3}, {" +12 "s, 12},
                                          {"x"s, 0}, {{}, 0},     {std::nan(""), 0},
                                          {3e9, 0},  {1e300, 0},  {std::int64_t{0x1'0000'0005}, 5}};
    for (const auto& [value, expected] : ints) EXPECT_EQ(H::ToInt(value), expected) << TextOf(value);
    EXPECT_EQ(H::ToUInt(std::int16_t{-1}), UINT32_MAX);
    EXPECT_EQ(H::ToFloat(1e300), 0);
    EXPECT_EQ(H::ToDouble("2.5"s), 2.5);
    // The low 32 bits of this number are all zero, so it must be tested at its full width.
    EXPECT_TRUE(H::ToBool(" TRUE "s) && H::ToBool(std::int64_t{1} << 40));
    EXPECT_EQ(CountLogged("无法转换类型"), 0);
    // These pairs of types are not supported. Each gives 0 and writes one log line, unlike the
    // unreadable values above, which were silent.
    EXPECT_EQ(H::ToUInt(5) + H::ToInt(5U) + H::ToLong(5.0) + H::ToBool(1.0f), 0);
    EXPECT_EQ(CountLogged("无法转换类型"), 4);
    EXPECT_EQ(CountLogged("H.ToUInt:无法转换类型:int32"), 1);
}

TEST(Helpers, CurvesBowToTheChosenSide) {
    using namespace BezierCurveMaker;
    const Vec3 end(10, 0, 0);
    // The middle point bows by half of 0.3 times the length 10, which is 1.5. With true the curve
    // goes to positive y here.
    EXPECT_THAT(MakeShapeCBezierPoints({}, end, 0.3f, true, 3), ElementsAre(Vec3(), Vec3(3.5f, 1.5f, 0), end));
    EXPECT_NEAR(Length(MakeShapeSBezierPoints({}, end, 1, false, 3)[1] - Vec3(4.25f, -1.5f, 0)), 0, 1e-5);
    EXPECT_NEAR(Length(MakeBackwardAndForwordCBezierPoints({}, end, 1, true, 3)[1] - Vec3(2.375f, 5.625f, 0)), 0, 1e-5);
    // A count of one gives a single point, and a negative count gives none.
    EXPECT_THAT(MakeShapeCBezierPoints(end, end, 1, true, 1), ElementsAre(end));
    EXPECT_THAT(MakeShapeCBezierPoints({}, end, 1, true, -1), ElementsAre());
    // A curve needs three control points; with fewer, the error is logged and the result keeps its
    // length but holds zeros.
    EXPECT_THAT(MakeBezierPoints({end, end}, 1), ElementsAre(Vec3()));
    EXPECT_EQ(TakeErrors("不能小于3个"), 1);
}

TEST_F(HelpersTest, FindsAndPlacesObjects) {
    Object& canvas = Template::Build(R"(
Canvas: {m_Mode: Overlay}
children:
  - {name: A, active: false, children: [{name: Twin, tag: deep, rect: {}, Image: {}}]}
  - {name: Twin, rect: {at: [100, 50]}, Image: {}})");
    // The search by name looks at the direct children first, while the search by type goes down
    // into each child in turn, even an inactive one, and so meets the deeper Twin first.
    EXPECT_EQ(H::FindChild(canvas, "Twin"), &canvas.Child(1)) << "own children come first";
    EXPECT_EQ(H::FindChild<Image>(canvas)->GetObject().Tag(), "deep");
    EXPECT_EQ(H::FindChild<Image>(canvas, "A"), nullptr);
    // Positions on the canvas count from its middle: 640 + 100 and 360 + 50.
    EXPECT_EQ(H::UIPosToScreenPos(canvas.Child(1)), Vec2(740, 410));
    EXPECT_EQ(H::UIScreenPosToUILocalPos(canvas, {740, 410}), Vec2(100, 50));
    EXPECT_THAT(H::GetPointerOverUIObjects({740, 410, 0}), ElementsAre(&canvas.Child(1)));
    EXPECT_FALSE(H::IsPointerOverUIObject({640, 360, 0}));
    EXPECT_EQ(H::CalculateCenteredLayoutItemPos(3, 3, 100, 50, 0), Vec3(-100, -50, 0));
}

TEST(Helpers, Textures) {
    constexpr Color kRed{1, 0, 0, 1};
    Texture red(2, 2);
    Texture sheet(4, 4);
    EXPECT_EQ(H::GetTextureContentRect(sheet), (Rect{{0, 0}, {0.25f, 0.25f}}));
    H::ClearPixels(red, kRed);
    // The source area is cut at the edge of the texture, to the right column of two pixels. From
    // row 3 of the sheet only one of them fits, so a single pixel arrives, at column 1.
    H::CopyTexture2D(red, {{0.5f, 0}, {2, 1}}, sheet, 1, 3);
    EXPECT_EQ(H::GetTextureContentRect(sheet), (Rect{{0.25f, 0.75f}, {0.5f, 1}}));

    const Asset<Texture> larger = H::CloneTexture2D(red, 2.6f);
    // 2 * 2.6 = 5.2, cut to 5.
    EXPECT_EQ(larger->Size(), Vec2(5));
    EXPECT_EQ(larger->Pixels().Pixel(2, 2), kRed);
    const TempFolder folder;
    H::SaveTextureToPNG(red, folder.Path("red.png"));
    EXPECT_THAT(Files::Read(folder.Path("red.png")), testing::StartsWith("\x89PNG"));
    // A file stands where a folder would be needed, so this save fails with a logged error and no
    // exception.
    H::SaveTextureToPNG(red, folder.Path("red.png/below"));
    EXPECT_EQ(TakeErrors("Failed to save Texture to PNG : "), 1);
}

TEST_F(HelpersTest, BackgroundWorkCallsBackOnTheMainThreadUnlessItFails) {
    std::promise<void> finish;
    const auto main = std::this_thread::get_id();
    // The work blocks until the test lets it go, which shows that the frames do not wait for it.
    // The future is shared so that the lambda holding it can be copied.
    Helper::AsyncAction::Start(
        *this, [done = finish.get_future().share()] { done.wait(); },
        [&] { story += std::this_thread::get_id() == main ? "main" : "worker"; });
    Helper::AsyncAction::Start(
        *this, [] { throw Error("bad work"); }, Tell("failed"));
    Frames(3);
    EXPECT_EQ(story, "");
    finish.set_value();
    // The object disappears when the work has been dealt with, and it takes frames to get there,
    // because the callback runs on the main thread.
    for (; Object::Find("AsyncAction"); Frames()) std::this_thread::yield();
    EXPECT_EQ(story, "main");
    EXPECT_EQ(TakeErrors("bad work"), 1);
}

}  // namespace
}  // namespace wm::test
