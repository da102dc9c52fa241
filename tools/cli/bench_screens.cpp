#include <ctime>

#include "engine/base/stopwatch.h"
#include "engine/core/scenes.h"
#include "foundation/view/scene_loader.h"
#include "scenes/game/game_data_center.h"
#include "tools/cli/command.h"
#include "tools/cli/measuring.h"
#include "tools/play/level_player.h"

namespace wm::tool {
namespace {

class MeasuredSession : public PlaySession {
public:
    /// Plays until the scene has been uncovered, and gives the longest frame on the way.
    double LongestFrameUntil(const std::string& scene) {
        Samples frames;
        Stopwatch frame;
        const auto isUncovered = [&] {
            frames.Add(std::exchange(frame, {}).Milliseconds());
            return Scenes::ActiveName() == scene && !SceneLoader::IsSwitching();
        };
        WaitUntil(isUncovered, "the scene " + scene);
        return Rounded(frames.Percentile(100));
    }

    /// What all threads take of one core while nobody touches the screen, once it has come to rest.
    double IdleCpuPercent() {
        Wait(2);
        const Stopwatch watch;
        const std::clock_t before = std::clock();
        Wait(4);
        const double cpuMilliseconds = 1000.0 * static_cast<double>(std::clock() - before) / CLOCKS_PER_SEC;
        return Rounded(100 * cpuMilliseconds / watch.Milliseconds());
    }
};

/// Goes through every scene in a window and in real time, as on a first launch: intro, title, menu, a level, menu.
class BenchScreens : public Command {
public:
    BenchScreens() : Command("bench screens", "Measure scene loads, still screens and memory in a 1280x720 window") {}

    bool Run(Figures& figures) override {
        figures.SetText("display", ChooseDisplay());
        MeasuredSession game;
        PlaySession::SkipMenuGuides();
        game.Launch({.windowed = true});
        game.Frames();  // The first frame is bench start's.
        figures.Set("load_intro_ms", game.LongestFrameUntil("Intro"));
        game.Wait(2);

        game.TapWhenReady("Skip");
        figures.Set("load_title_ms", game.LongestFrameUntil("Login"));
        figures.Set("title_cpu_percent", game.IdleCpuPercent());
        figures.Set("title_mib", ResidentMiB());

        game.TapWhenReady("Start");
        figures.Set("load_menu_ms", game.LongestFrameUntil("Menu"));
        game.TapWhenReady("BookTab");
        figures.Set("book_cpu_percent", game.IdleCpuPercent());

        GameDataCenter::CurLevelID = kLevel;
        SceneLoader::LoadScene("Game");
        figures.Set("load_game_ms", game.LongestFrameUntil("Game"));
        LevelPlayer player(game);
        SensibleBot bot;
        player.PlayTurn(bot);
        player.OnBattleShown = [&] { figures.Set("battle_mib", ResidentMiB()); };
        player.WatchBattle(LevelPlayer::EPace::Auto);

        SceneLoader::LoadScene("Menu");
        figures.Set("load_menu_again_ms", game.LongestFrameUntil("Menu"));
        return true;
    }

private:
    static constexpr uint32_t kLevel = 30;
};

BenchScreens gCommand;

}  // namespace
}  // namespace wm::tool
