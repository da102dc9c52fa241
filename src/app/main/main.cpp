/*
 * Reads the command line, applies it and plays the game, turning failures into exit codes: 2 for
 * options that cannot be followed, 1 for an error during play. The order is fixed: Declare binds
 * the options to fields, parsing fills them, and Apply hands them on before Play opens the log and
 * builds the game.
 */
#include <CLI/CLI.hpp>

#include "app/game.h"
#include "app/screen_size.h"
#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/settings.h"
#include "engine/host/window.h"

namespace wm {
namespace {

struct CommandLine {
    // CLI11 keeps references to these fields and writes to them while parsing, so the object must
    // stay in place until then.
    void Declare(CLI::App& app) {
        app.add_option("--data-dir", dataFolder, "Keep saves, preferences and the log in this folder")->type_name("D");
        app.add_option("--settings", settings, "Lay this file over the built-in settings")->type_name("F");
        app.add_option("--size", size, "The window's size")->type_name("WxH")->capture_default_str();
        app.add_flag("--fullscreen", game.application.fullscreen, "Fill the screen");
        app.add_option("--seed", game.seed, "Make chance repeat itself")->type_name("N");
        app.add_flag("--editor", editor, "Development: the cheat panel, test ads and the editor's writers");
        app.set_version_flag("--version", "Wildmarch " WILDMARCH_VERSION);
    }

    /// An Error when an option cannot be followed.
    void Apply() {
        // Comes first, so a bad size throws before any setting or folder has been changed.
        const ScreenSize window = ScreenSize::Parse(size);
        game.application.width = window.width;
        game.application.height = window.height;
        if (!settings.empty()) Settings::Overlay(settings);
        if (!dataFolder.empty()) Device::SetDataFolder(dataFolder);
        Device::SetEditor(editor);
    }

    std::string dataFolder;
    std::string settings;
    std::string size = "1280x720";
    bool editor = false;
    Game::Options game;
};

/// The game can do without its log; what is wrong with the folder is then told by whatever needs it.
void OpenLog() {
    try {
        Log::OpenFile(Device::StateFolder() + "/wildmarch.log");
    } catch (const Error& error) {
        Log::Info(error.what());
    }
}

int Play(const Game::Options& options) {
    try {
        OpenLog();
        // The Game is a temporary: it is torn down at the end of this statement or, after an
        // exception, before the message is shown.
        Game(options).GetApplication().Run();
        return 0;
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Window::ShowMessage(options.application.title, error.what());
        return 1;
    }
}

}  // namespace
}  // namespace wm

int main(int argc, char** argv) {
    wm::CommandLine line;
    CLI::App app("Wildmarch: buy and merge animals, feed them, and watch them fight.", "wildmarch");
    try {
        line.Declare(app);
        app.parse(argc, argv);
        line.Apply();
    } catch (const CLI::Success& helpOrVersion) {
        // Help and version arrive as exceptions. This handler must stay ahead of the one for
        // std::exception, which would log them and return 2.
        return app.exit(helpOrVersion);
    } catch (const std::exception& error) {
        wm::Log::Error(error.what());
        return 2;
    }
    return wm::Play(line.game);
}
