#include "engine/graphics/bitmap.h"
#include "tools/cli/command.h"
#include "tools/cli/measuring.h"
#include "tools/play/level_player.h"

namespace wm::tool {
namespace {

/// A session that makes pixels only when asked: drawing every frame of fifty levels would take hours.
class SparselyDrawnSession : public PlaySession {
public:
    SparselyDrawnSession() : PlaySession(kFramesPerDraw) {}

    void Draw() const { mApplication->Screenshot(); }

    /// Loads the menu once more, because with sparse drawing an old frame may have kept the level's scenery alive.
    double ResidentInMenu() {
        JumpToScene("Menu");
        Draw();
        Wait(2);
        return ResidentMiB();
    }

private:
    static constexpr int kFramesPerDraw = 30;
};

/// A bot plays level after level through the pointer, back to the menu each time, where the memory is read.
class BenchMemory : public Command {
public:
    BenchMemory() : Command("bench memory", "Compare the memory after many levels with that after five") {}

    void Declare(Options& options) override { options.Add("--levels", mLevels, "The levels to play"); }

    bool Run(Figures& figures) override {
        if (mLevels < kEarlyLevels) throw Error(Concat("There must be at least ", kEarlyLevels, " levels"));
        SparselyDrawnSession game;
        PlaySession::SkipMenuGuides();
        game.Launch();
        game.WaitForScene("Intro");

        SensibleBot bot;
        double early = 0;
        for (int level = 1; level <= mLevels; ++level) {
            LevelPlayer player = LevelPlayer::Enter(game, level);
            player.SkipsTips = true;
            player.OnBattleShown = [&] { game.Draw(); };
            player.PlayLevel(bot, LevelPlayer::EPace::Tapping);
            game.Draw();
            if (level == kEarlyLevels) early = game.ResidentInMenu();
        }
        const double late = game.ResidentInMenu();
        figures.Set("levels", mLevels);
        figures.Set("after_5_mib", early);
        figures.Set("after_all_mib", late);
        figures.Set("growth_percent", Rounded(100 * (late - early) / early));
        return true;
    }

private:
    static constexpr int kEarlyLevels = 5;

    int mLevels = 50;
};

BenchMemory gCommand;

}  // namespace
}  // namespace wm::tool
