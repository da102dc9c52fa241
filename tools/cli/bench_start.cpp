#include <csignal>
#include <thread>

#include "engine/base/files.h"
#include "engine/base/stopwatch.h"
#include "engine/base/temp_folder.h"
#include "engine/base/text.h"
#include "tools/cli/command.h"
#include "tools/cli/measuring.h"
#include "tools/process/child_process.h"

namespace wm::tool {
namespace {

/// Starts the real program again and again on one data folder, and reads in its log how far it has come.
class BenchStart : public Command {
public:
    BenchStart() : Command("bench start", "Time the game from exec to its first frame, and its start-up steps") {}

    void Declare(Options& options) override { options.Add("--runs", mRuns, "Starts to take the median of"); }

    bool Run(Figures& figures) override {
        if (mRuns < 1) throw Error("There must be at least 1 run");
        figures.SetText("display", ChooseDisplay());
        const TempFolder data;
        Samples firstFrame, boot;
        // Run 0 warms the disk and leaves saves for the others to load.
        for (int run = 0; run <= mRuns; ++run) {
            const std::string log = data.Write("wildmarch.log", "");
            const Stopwatch watch;
            ChildProcess game({ProgramPath("wildmarch"), "--data-dir", data.Path()});
            WaitForLogLine(log, "The first frame is shown");
            if (run > 0) firstFrame.Add(watch.Milliseconds());
            if (run > 0) boot.Add(std::stod(WaitForLogLine(log, "Loaded everything in ")));
            game.Signal(SIGTERM);
            if (game.Wait() != 0) throw Error("The game did not end well");
        }
        figures.Set("runs", mRuns);
        figures.Set("first_frame_ms", Rounded(firstFrame.Percentile(50)));
        figures.Set("first_frame_max_ms", Rounded(firstFrame.Percentile(100)));
        figures.Set("boot_ms", Rounded(boot.Percentile(50)));
        return true;
    }

private:
    /// Gives what follows the text.
    static std::string WaitForLogLine(const std::string& log, const std::string& text) {
        for (const Stopwatch watch; watch.Milliseconds() < 20'000;) {
            const std::string lines = Files::Read(log);
            if (const auto found = lines.find(text); found != lines.npos) return lines.substr(found + text.size());
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        throw Error("The game's log never said: " + text);
    }

    int mRuns = 9;
};

BenchStart gCommand;

}  // namespace
}  // namespace wm::tool
