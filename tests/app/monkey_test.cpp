// The monkey over the whole game. A test's number is its seed; WILDMARCH_MONKEY_SEEDS=100-400 runs others.

#include "tools/play/monkey.h"

#include <cstdlib>

#include "engine/base/format.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "engine/core/scenes.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "tests/support/game/game_test.h"
#include "tests/support/online/account_form.h"
#include "tools/bots/simulation.h"

namespace wm::test {
namespace {

constexpr int kMoves = 600;

/// The errors that the game is meant to log for something that the monkey can do.
constexpr const char* kExpectedErrors[] = {
    "cancelled",                         // It turned the sign-in down on the web page.
    "The player has signed out",         // It signed out while a sign-in page was open.
    "The player has changed meanwhile",  // It signed in or out while the cloud was being asked.
};

class MonkeyTest : public GameTest, public testing::WithParamInterface<int> {
protected:
    /// Every third seed is a new player. The others have come some way, and hold cards of every kind.
    void LaunchAsSomebody(int seed) {
        Settings::Set("channel", seed % 4 == 3 ? "GooglePlay" : "AppStore_CN");
        Launch({.seed = seed});
        Frames();
        StringMgr::SetLanguage(static_cast<StringMgr::ELanguage>(seed % kLanguageCount));
        if (seed % 3 == 0) return;
        SkipMenuGuides();
        DrawDeck(GlobalData::PlayerData);
        GlobalData::PlayerData.AddDiamond(700);
        GlobalData::LevelProgress.SetCurPassedLevel(seed * 37 % 100);
        GlobalData::LevelProgress.SetCurLevel(seed * 37 % 100 + 1);
    }

    void TearDown() override {
        if (HasFailure() && mApplication) LeaveScreenshot(Concat("monkey_", GetParam()));
    }

    /// Makes an account, or declines to, on the sign-in page if the game has just opened it.
    void AnswerWebPage(Monkey& monkey) {
        if (std::exchange(mPagesAnswered, OpenedUrls().size()) == OpenedUrls().size()) return;
        if (OpenedUrls().back().find("redirect") == std::string::npos) return;
        try {
            FinishSignInPage(OpenedUrls().back(), Concat("monkey", mPagesAnswered),
                             monkey.OneIn(4) ? "cancel" : "create");
        } catch (const Error&) {
            // The game has given that sign-in up since, and nobody listens for its end.
        }
    }

private:
    std::size_t mPagesAnswered = 0;
};

TEST_P(MonkeyTest, NothingBreaksAndEveryScreenCanBeLeft) {
    const int seed = GetParam();
    std::printf("WILDMARCH_MONKEY_SEEDS=%d-%d repeats this run\n", seed, seed);
    std::fflush(stdout);  // A crash must not take the line with it.
    LaunchAsSomebody(seed);
    Monkey monkey(*this, seed);
    for (int move = 0; move < kMoves; ++move) {
        monkey.Move();
        if (monkey.OneIn(Scenes::ActiveName() == "Login" ? 40 : 250)) monkey.Leave();
        AnswerWebPage(monkey);
        if (monkey.OneIn(500)) Launch();
        for (const char* expected : kExpectedErrors) TakeErrors(expected);
        ASSERT_THAT(TakeErrors(), testing::IsEmpty()) << "move " << move << " in " << Scenes::ActiveName();
    }
    monkey.Leave();
    for (const char* expected : kExpectedErrors) TakeErrors(expected);
}

auto Seeds(int first, int last) {
    if (const char* chosen = std::getenv("WILDMARCH_MONKEY_SEEDS")) {
        const std::vector<std::string> ends = Split(chosen, "-");
        first = ParseNumber<int>(ends.front()).value();
        last = ParseNumber<int>(ends.back()).value();
    }
    return testing::Range(first, last + 1);
}

INSTANTIATE_TEST_SUITE_P(Seeds, MonkeyTest, Seeds(0, 2), testing::PrintToStringParamName());
INSTANTIATE_TEST_SUITE_P(LongSeeds, MonkeyTest, testing::Range(3, 16), testing::PrintToStringParamName());

}  // namespace
}  // namespace wm::test
