#include <atomic>
#include <iostream>

#include "app/screen_size.h"
#include "engine/base/resources.h"
#include "engine/base/settings.h"
#include "tools/cli/command.h"
#include "tools/play/script.h"

namespace wm::tool {
namespace {

class PlayCommand : public Command {
public:
    PlayCommand() : Command("play", "Play the real game by a script, with no display") {}

    void Declare(Options& options) override {
        options.Add("script", mScript, "The script's file; see docs/playing-by-script.md");
        options.Add("--size", mSize, "The screen's size");
        options.Add("--seed", mGame.seed, "The seed of all chance");
        options.Add("--locale", mLocale, "The device's language");
        options.Add("--settings", mSettings, "A file to lay over the settings");
        options.Add("--data-dir", mGame.dataFolder, "Where the saves go; a temporary folder unless given");
        options.Add("--editor", mGame.editor, "As the game's --editor");
    }

    bool Run(Figures& figures) override {
        const ScreenSize size = ScreenSize::Parse(mSize);
        mGame.width = size.width;
        mGame.height = size.height;
        mGame.language = Device::LanguageOfLocale(mLocale);
        if (!mSettings.empty()) Settings::Overlay(mSettings);

        std::atomic<int> errors = 0;
        const Log::Listener listener([&](Log::ELevel level, std::string_view text) {
            if (level == Log::ELevel::Error) ++errors;
            if (level != Log::ELevel::Info) std::cerr << text << '\n';
        });
        PlaySession session;
        session.Launch(mGame);
        figures.Set("steps", PlayScript(session, ResourceFile{.file = mScript}.Read(), mScript));
        session.Quit();
        figures.Set("errors", errors.load());
        return errors == 0;
    }

private:
    std::string mScript;
    std::string mSize = "1280x720";
    std::string mLocale = "en";
    std::string mSettings;
    PlaySession::Options mGame;
};

PlayCommand command;

}  // namespace
}  // namespace wm::tool
