#include <iostream>

#include "engine/base/log.h"
#include "tools/bots/sandbox.h"
#include "tools/bots/simulation.h"
#include "tools/cli/command.h"

namespace wm::tool {
namespace {

constexpr int kErrorsShown = 10;

class SimulateCommand : public Command {
public:
    SimulateCommand() : Command("simulate", "Let a bot play a level many times, on a temporary profile") {}

    void Declare(Options& options) override {
        options.Add("--bot", mBot, "random or sensible");
        options.Add("--level", mLevel, "The level to play");
        options.Add("--games", mGames, "How many games");
        options.Add("--seed", mSeed, "The same seed gives the same games and the same signature");
        options.Add("--deck", mDeck, "starter, or random for a new legal deck in each game");
    }

    bool Run(Figures& figures) override {
        if (mDeck != "starter" && mDeck != "random") throw Error("--deck is either starter or random");
        const Sandbox sandbox;
        std::vector<std::string> errors;
        const Log::Listener listener([&](Log::ELevel level, std::string_view text) {
            if (level == Log::ELevel::Error) errors.emplace_back(text);
        });

        const Simulation simulation{mBot, static_cast<uint32_t>(mLevel), mGames, static_cast<uint32_t>(mSeed),
                                    mDeck == "random"};
        Signature signature;
        const Simulation::Totals totals = simulation.Run(signature);
        errors.insert(errors.end(), totals.Errors.begin(), totals.Errors.end());
        for (int i = 0; i < std::min(Count(errors), kErrorsShown); ++i) std::cerr << errors[i] << '\n';

        figures.Set("games", totals.Games);
        figures.Set("win_rate", totals.WinRate());
        figures.Set("rounds", totals.RoundsPerGame());
        figures.Set("errors", errors.size());
        figures.SetText("signature", signature.Text());
        return errors.empty();
    }

private:
    std::string mBot = "sensible";
    int mLevel = 1;
    int mGames = 100;
    int mSeed = 1;
    std::string mDeck = "starter";
} command;

}  // namespace
}  // namespace wm::tool
