/*
 * Opens the game's window through SDL, turns its events into engine input and shows frames at a
 * steady pace. Polling brings text entry up to date, lets the window's own events change focus and
 * size, and passes each event on with the current density. Showing presents a frame only if it
 * differs from the last one shown, then sleeps until the next is due. SDL, the window and the
 * renderer live in one state object, whose member order sets the order in which they start and
 * end.
 */
#include "engine/host/window.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <thread>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/graphics/renderer.h"
#include "engine/host/window_events.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"

namespace wm {
namespace {

using Clock = std::chrono::steady_clock;

// Used when the display reports no rate, and as the cap while the picture stands still.
constexpr int kUsualFrameRate = 60;

constexpr const char* kNoDisplay = "Cannot open a window: there is no display";

/// Outside any session SDL is not even asked, because the Wayland library would print a complaint of its own.
bool MayHaveDisplay() {
    constexpr const char* kSigns[] = {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"};
    return std::ranges::any_of(kSigns, SDL_getenv);
}

/// SDL's video system, for as long as it lives.
struct Desktop {
    Desktop() {
        if (!MayHaveDisplay()) throw Error(kNoDisplay);
        // Hints are set before SDL starts, since some are read only then. This one leaves SDL's
        // signal handlers on, so an interrupt arrives as a quit event and `Poll` reports it.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "0");
        // The click that brings the window to the front also reaches the game.
        SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
        SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
        SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
        SDL_SetHint(SDL_HINT_IME_SUPPORT_EXTENDED_TEXT, "1");
        if (SDL_Init(SDL_INIT_VIDEO) != 0) throw Error(Concat("Cannot open a window: ", SDL_GetError()));
        // SDL falls back on drawing unseen, which is only right when it was asked for.
        if (!SDL_GetHint(SDL_HINT_VIDEODRIVER) && std::string_view(SDL_GetCurrentVideoDriver()) == "offscreen") {
            // A constructor that throws gets no destructor call, so SDL is ended by hand.
            SDL_Quit();
            throw Error(kNoDisplay);
        }
    }
    ~Desktop() { SDL_Quit(); }
};

SDL_Window* OpenWindow(const std::string& title, int width, int height, bool fullscreen) {
    // Must come before the window is made, because SDL reads the attributes as it creates it.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    const Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI |
                         (fullscreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_Window* window =
        SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height, flags);
    if (!window) throw Error(Concat("Cannot open a window: ", SDL_GetError()));
    // A window asked for at less than 480 by 270 has its own size as the minimum.
    SDL_SetWindowMinimumSize(window, std::min(width, 480), std::min(height, 270));
    return window;
}

void SetIcon(SDL_Window* window) {
    const auto icon = Resources::Load<Texture>("AppIcon");
    if (!icon) return;
    constexpr int kSide = 128;
    // Halves until the width is at most 128: 512 takes two halvings, 1000 takes three and ends at
    // 125.
    int halvings = 0;
    while (icon->Width() >> halvings > kSide) ++halvings;
    Bitmap pixels = icon->Pixels(halvings);
    // The surface only borrows the pixels, so the bitmap has to outlive it.
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.Data(), pixels.Width(), pixels.Height(), 32,
                                                              pixels.Pitch(), SDL_PIXELFORMAT_ARGB8888);
    SDL_SetWindowIcon(window, surface);
    SDL_FreeSurface(surface);
}

}  // namespace

struct Window::State {
    State(const std::string& title, int width, int height, bool fullscreen)
        : window(OpenWindow(title, width, height, fullscreen), SDL_DestroyWindow), renderer(window.get()) {}

    // Run at the start and whenever the window is resized, exposed, restored or moved to another
    // display.
    void Measure() {
        int width = 1, height = 1;
        SDL_GL_GetDrawableSize(window.get(), &width, &height);
        Screen::SetSize(width, height);
        SDL_GetWindowSize(window.get(), &width, &height);
        // Device pixels to one window unit: 2560 pixels across a window 1280 wide give 2. The
        // lower bound of 1 avoids dividing by zero.
        density = Screen::Size() / Vec2(std::max(width, 1), std::max(height, 1));

        // Starts zeroed, so a query that fails leaves a rate of 0 and the usual 60 is taken. A
        // reported 60 becomes 61.
        SDL_DisplayMode mode{};
        SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window.get()), &mode);
        // The rate is reported rounded, and a cap just under the true one would skip a frame now and then.
        frameRate = mode.refresh_rate > 0 ? mode.refresh_rate + 1 : kUsualFrameRate;
        // Forgets the last frame, so that `Show` draws again even if the game's picture has not
        // changed.
        shown.Reset({});
    }

    void OnWindowEvent(const SDL_WindowEvent& event) {
        switch (event.event) {
            case SDL_WINDOWEVENT_FOCUS_GAINED: Screen::SetFocus(true); break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Screen::SetFocus(false);
                // A button released while another window has the focus may never be reported here,
                // so the press is given up now.
                Input::Inject::PointerLost();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_SIZE_CHANGED:
            case SDL_WINDOWEVENT_DISPLAY_CHANGED: Measure(); break;
            default: break;
        }
    }

    // Tells SDL only of changes: text input starts when an area first appears and stops when it
    // goes, while an area that moves just updates the rectangle.
    void FollowTextEntry() {
        const std::optional<Rect> area = Input::TextEntry();
        if (area == textEntry) return;
        if (!area) {
            SDL_StopTextInput();
        } else {
            if (!textEntry) SDL_StartTextInput();
            // The engine measures y from the bottom in pixels, SDL from the top in window units.
            // On a screen 1440 high at density 2, an area whose top is at 200 gets y = (1440 -
            // 200) / 2 = 620.
            const glm::ivec2 corner(Vec2{area->min.x, Screen::Size().y - area->max.y} / density);
            const glm::ivec2 size(area->Size() / density);
            const SDL_Rect box{corner.x, corner.y, size.x, size.y};
            SDL_SetTextInputRect(&box);
        }
        textEntry = area;
    }

    // Declared first, so SDL is running before the window and renderer are made and ends after
    // both.
    Desktop desktop;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> window;
    Renderer renderer;
    Vec2 density{1, 1};
    int frameRate = kUsualFrameRate;
    DrawList shown;
    bool hasDrawn = false;
    // Starts at the clock's epoch, long past, so the first frame is not held back.
    Clock::time_point frameDue;
    std::optional<Rect> textEntry;
};

Window::Window(const std::string& title, int width, int height, bool fullscreen) {
    // The offscreen renderer has to go before the state makes the window's own.
    Renderer::CloseOffscreen();
    mState = std::make_unique<State>(title, width, height, fullscreen);
    SetIcon(mState->window.get());
    // SDL may begin with text input on; turning it off matches the empty `textEntry`.
    SDL_StopTextInput();
    mState->Measure();
}

Window::~Window() = default;

bool Window::Poll() {
    mState->FollowTextEntry();
    bool open = true;
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT) mState->OnWindowEvent(event.window);
        // Comes after the window event is handled, so that events behind a resize in the queue
        // already use the new density.
        InjectEvent(event, mState->density);
    }
    return open;
}

void Window::Show(const DrawList& frame) {
    State& state = *mState;
    // A minimised or hidden window is not drawn, but the wait below still holds the loop to its
    // pace.
    const bool visible = !(SDL_GetWindowFlags(state.window.get()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN));
    const bool draws = visible && frame != state.shown;
    if (draws) {
        state.renderer.Present(frame);
        state.shown = frame;
        if (!std::exchange(state.hasDrawn, true)) Log::Info("The first frame is shown");
    }
    // Where the display paces the frames this does not wait. A still picture has no use for a fast display.
    const int rate = draws ? state.frameRate : std::min(state.frameRate, kUsualFrameRate);
    // Counting from the last due time keeps small oversleeps from adding up. Taking now if that is
    // later means lost time is not made up in a burst: at 61 frames a second, a frame due at 100
    // ms makes the next due at about 116 ms, but if it is already 130 ms there is no wait.
    state.frameDue = std::max(state.frameDue + Clock::duration(std::chrono::seconds(1)) / rate, Clock::now());
    std::this_thread::sleep_until(state.frameDue);
}

// Strength and length are both held to 0 to 1, so no rumble is asked to last more than a second.
void Window::Rumble(float strength, float seconds) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    // Looking for controllers takes a while, so it waits until one is wanted.
    if (!SDL_WasInit(SDL_INIT_GAMECONTROLLER) && SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0) return;
    const auto force = static_cast<Uint16>(Clamp01(strength) * 0xffff);
    for (int i = 0; i < SDL_NumJoysticks(); ++i) {
        // Finds a controller that is already open. Otherwise it is opened below and left open, so
        // the next rumble finds it here.
        SDL_GameController* controller = SDL_GameControllerFromInstanceID(SDL_JoystickGetDeviceInstanceID(i));
        if (!controller) controller = SDL_GameControllerOpen(i);
        if (controller)
            SDL_GameControllerRumble(controller, force, force, static_cast<Uint32>(Clamp01(seconds) * 1000));
    }
}

// Has no parent window, so it also works before one is opened or after it is gone. Without a
// display it does nothing.
void Window::ShowMessage(const std::string& title, const std::string& text) {
    if (MayHaveDisplay()) SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}

}  // namespace wm
