#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/audio/mixer.h"
#include "engine/canvas/pointer_router.h"
#include "engine/graphics/draw_list.h"

namespace wm {

class Window;
class World;

/// The frame loop, which joins the world to the devices. One frame is: input and pointer events, the world's step,
/// sound, and the draw list. With a window it runs on the clock; headless it takes fixed steps as fast as it is asked
/// to, and rasterises only for a screenshot. It owns the world: its end is the end of every object.
class Application {
public:
    struct Options {
        std::string title;
        int width = 1280;
        int height = 720;
        bool fullscreen = false;
        bool headless = false;
        float fixedStep = 1.0f / 60;        ///< The length of a headless frame.
        bool loopbackSound = false;         ///< Headless: mix the sound for `Mixer::TakeLoopback`.
        int framesPerDraw = 1;              ///< Headless: the frames between are drawn only when they are looked at.
        std::function<void()> beforeInput;  ///< Runs first in every frame, for what arrives from outside the engine.
    };

    /// An Error when the window cannot be opened.
    explicit Application(const Options& options);
    ~Application();

    /// Plays frames until the player or the game asks to quit.
    void Run();
    /// Plays one frame. False once quitting was asked for.
    bool Step();
    /// Ends the game after this frame, as closing the window does.
    static void Quit();
    /// The game cannot go on: `Step` throws an Error with this reason once the frame is over.
    static void Fail(std::string reason);

    /// What the last frame shows.
    const DrawList& Frame() const;
    Bitmap Screenshot() const;

private:
    float NextFrameTime();

    Options mOptions;
    std::unique_ptr<Window> mWindow;
    std::unique_ptr<World> mWorld;
    PointerRouter mPointer;
    mutable DrawList mFrame;
    mutable int mUndrawnFrames = 0;
    std::optional<std::chrono::steady_clock::time_point> mLastFrameAt;
    std::optional<double> mTrimAt;
    bool mFocused = true;
};

}  // namespace wm
