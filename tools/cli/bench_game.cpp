#include "engine/base/stopwatch.h"
#include "engine/graphics/bitmap.h"
#include "scenes/game/battle/gs_battle.h"
#include "scenes/game/game_data_center.h"
#include "tools/cli/command.h"
#include "tools/cli/measuring.h"
#include "tools/play/level_player.h"

namespace wm::tool {
namespace {

/// A session whose frames can be timed, without and with turning them into pixels.
class TimedSession : public PlaySession {
public:
    /// From the teams' arrival until the result page is complete.
    void TimeBattle() {
        mApplication->Screenshot();  // The first picture makes the renderer.
        while (!IsShown("RoundResult/Continue") && !IsShown("AdClose")) {
            const Stopwatch watch;
            mApplication->Step();
            Logic.Add(watch.Milliseconds());
            mApplication->Screenshot();
            Whole.Add(watch.Milliseconds());
        }
    }

    Samples Logic;
    Samples Whole;
};

bool IsFiveAgainstFive() {
    const GS_Battle& battle = Driver::The<GS_Battle>();
    return battle.m_LeftTeam->CardCount() == 5 && battle.m_RightTeam->CardCount() == 5;
}

/// A bot plays a level of the real game until two full teams meet, and that battle is timed in auto play. A whole
/// frame includes reading its pixels back, which a window is spared.
class BenchGame : public Command {
public:
    BenchGame() : Command("bench game", "Time the frames of a battle of five against five, at 1280x720") {}

    void Declare(Options& options) override { options.Add("--seed", mSeed, "The seed of all chance"); }

    bool Run(Figures& figures) override {
        TimedSession session;
        session.Launch({.seed = mSeed});
        LevelPlayer player = LevelPlayer::Enter(session, kLevel);
        SensibleBot bot;
        for (player.PlayTurn(bot); GameDataCenter::GameRound < kFirstRound || !IsFiveAgainstFive();
             player.PlayTurn(bot)) {
            player.WatchBattle(LevelPlayer::EPace::Skipping);
            if (!player.Continue()) throw Error("The level ended before two full teams met; try another seed");
        }
        Driver::The<GS_Battle>().OnAutoPlayBtn();
        session.TimeBattle();

        figures.Set("round", GameDataCenter::GameRound);
        figures.Set("frames", session.Logic.Size());
        figures.Set("logic_p50_ms", session.Logic.Percentile(50));
        figures.Set("logic_p99_ms", session.Logic.Percentile(99));
        figures.Set("frame_p50_ms", session.Whole.Percentile(50));
        figures.Set("frame_p95_ms", session.Whole.Percentile(95));
        return true;
    }

private:
    static constexpr uint32_t kLevel = 30;
    static constexpr int kFirstRound = 7;  ///< The guides are over, and the teams have grown.

    int mSeed = 1;
};

BenchGame gCommand;

}  // namespace
}  // namespace wm::tool
