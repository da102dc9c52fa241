#pragma once

#include <memory>
#include <string>

#include "engine/graphics/draw_list.h"

namespace wm {

/// The game's window: it shows draw lists, and turns what the system reports into `Input` and `Screen`.
class Window {
public:
    /// The size is in the desktop's units. An Error, in one line, when there is no display to open it on.
    Window(const std::string& title, int width, int height, bool fullscreen);
    ~Window();

    /// Takes in the system's events. False once the window was closed, or SIGINT or SIGTERM arrived.
    bool Poll();
    /// Draws the frame unless the window already shows it, then waits until the next one is due.
    void Show(const DrawList& frame);

    /// Shakes the game controller, if there is a window and a controller. `strength` is 0 to 1, `seconds` at most 1.
    static void Rumble(float strength, float seconds);
    /// Tells the player of a failure in a box of the desktop's; without a desktop it does nothing.
    static void ShowMessage(const std::string& title, const std::string& text);

private:
    struct State;
    std::unique_ptr<State> mState;
};

}  // namespace wm
