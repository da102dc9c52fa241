#pragma once

#include <optional>
#include <string>
#include <vector>

#include "app/game.h"
#include "engine/base/temp_folder.h"
#include "tools/driver/driver.h"

namespace wm {

/// The real game with no display, at a fixed step and a seed, and a driver to play it. It keeps its saves in a fresh
/// temporary folder unless given one, and only records the addresses that the game would open.
class PlaySession : public Driver {
public:
    struct Options {
        int width = 1280;
        int height = 720;
        int seed = 1;
        ESystemLanguage language = ESystemLanguage::English;
        bool editor = false;
        bool loopbackSound = false;
        std::string dataFolder;
        bool windowed = false;  ///< In a window and by the clock after all, to measure what a player gets.
    };

    /// Preferences set between this and `Launch` are there when the game starts.
    explicit PlaySession(int framesPerDraw = 1);
    ~PlaySession();

    /// Starts the game as its program does, on the scene "Start". A game that is running is quit first, so a second
    /// call is a restart on the same saves.
    void Launch(const Options& options);
    void Launch() { Launch(mOptions); }
    /// Closes the game as its window's close button does.
    void Quit();

    /// Marks the menu's guides as seen in the present data folder.
    static void SkipMenuGuides();

    /// Plays until the scene is the active one and the loader has uncovered it.
    void WaitForScene(const std::string& name);
    /// Goes straight to a scene, past whatever leads there and with no fade.
    void JumpToScene(const std::string& name);

    /// Reads the menu's guide that is up or about to be, and taps what it points at.
    void FollowGuide();
    /// Turns the wheel until that tile ("Tile_owl") is in the view of the open grid, and taps it.
    void TapTile(const std::string& name);

    const std::vector<std::string>& OpenedUrls() const { return mOpenedUrls; }

private:
    static void UseDataFolder(const std::string& folder);

    int mFramesPerDraw;
    Options mOptions;
    TempFolder mFolder;
    std::vector<std::string> mOpenedUrls;
    std::optional<Game> mGame;
};

}  // namespace wm
