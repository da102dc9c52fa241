/*
 * Runs the game frame by frame, with a window or without. Construction readies input, screen and
 * sound before it makes the world. Each step then polls the window, moves the world on with the
 * waiting messages and pointer events, and draws when a picture is due. Quitting and failing only
 * leave a mark in shared state, which the step acts on at set points.
 */
#include "engine/host/application.h"

#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/heap.h"
#include "engine/base/preferences.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/graphics/renderer.h"
#include "engine/host/window.h"
#include "engine/input/input.h"
#include "engine/input/screen.h"
#include "engine/stage/stage.h"

namespace wm {
namespace {

/// After a stall the game goes on from where it was instead of leaping ahead.
constexpr float kLongestStep = 0.1f;
/// Seconds after which a new scene has been drawn, and so has let go of the old one's pictures and its own drafts.
constexpr double kSettlingTime = 1;

// Static, so that `Quit` and `Fail` need no instance; a new Application clears both.
bool sQuitting = false;
std::optional<std::string> sFailure;

void Deliver(const NativeMessage& message) {
    Object* receiver = Object::Find(message.object);
    if (!receiver || !receiver->SendMessage(message.method, message.argument)) {
        Log::Warning(Format("Nobody received the native message {0}.{1}", message.object, message.method));
    }
}

}  // namespace

Application::Application(const Options& options) : mOptions(options) {
    Heap::Prepare();
    sQuitting = false;
    sFailure.reset();
    Input::Reset();
    Screen::SetSize(options.width, options.height);
    Screen::SetFocus(true);
    if (options.headless) {
        Mixer::SetOutput(options.loopbackSound ? Mixer::EOutput::Loopback : Mixer::EOutput::Silent);
    } else {
        mWindow = std::make_unique<Window>(options.title, options.width, options.height, options.fullscreen);
        Mixer::SetOutput(Mixer::EOutput::Speakers);
    }
    mWorld = std::make_unique<World>();
    // Each new scene moves the time on, so scenes in quick succession cost one trim.
    Scenes::Loaded().Add(mWorld->Root(), [this](const std::string&) { mTrimAt = Time::UnscaledNow() + kSettlingTime; });
}

Application::~Application() {
    // The world goes first, while the window still exists, and what its objects store as they end
    // is still flushed.
    mWorld.reset();
    Preferences::Flush();
    Mixer::SetOutput(Mixer::EOutput::Silent);
}

void Application::Run() {
    while (Step()) {
    }
}

bool Application::Step() {
    if (mWindow && !mWindow->Poll()) Quit();
    if (sQuitting) return false;

    const float seconds = NextFrameTime();
    const std::vector<NativeMessage> messages = Input::BeginFrame();
    Mixer::Advance(seconds);
    // After a stall of three seconds the world moves on by 0.1, though the mixer was given all
    // three. Headless steps are taken as they are.
    mWorld->Step(mWindow ? std::min(seconds, kLongestStep) : seconds, [&] {
        // The exchange gives the old focus and keeps the new, so the world hears of each change
        // once.
        if (std::exchange(mFocused, Screen::HasFocus()) != Screen::HasFocus()) mWorld->NotifyFocus(mFocused);
        if (mOptions.beforeInput) Guarded(mOptions.beforeInput);
        for (const NativeMessage& message : messages) Guarded([&] { Deliver(message); });
        mPointer.Dispatch();
    });
    // Taking the reason out clears it, so it is thrown only once.
    if (const auto failure = std::exchange(sFailure, std::nullopt)) throw Error(*failure);
    Preferences::Step(seconds);
    if (mTrimAt && Time::UnscaledNow() > *mTrimAt) {
        mTrimAt.reset();
        Heap::Trim();
    }

    // With three frames to a draw, two steps only count and the third draws.
    if (++mUndrawnFrames >= mOptions.framesPerDraw) Frame();
    if (mWindow) mWindow->Show(Frame());
    return !sQuitting;
}

void Application::Quit() {
    sQuitting = true;
}

void Application::Fail(std::string reason) {
    sFailure = std::move(reason);
}

// Draws only if a step was taken since the last drawing, so asking twice costs nothing more.
const DrawList& Application::Frame() const {
    if (std::exchange(mUndrawnFrames, 0) > 0) Stage::Draw(mFrame);
    return mFrame;
}

Bitmap Application::Screenshot() const {
    return Renderer::Current().Capture(Frame());
}

float Application::NextFrameTime() {
    if (!mWindow) return mOptions.fixedStep;
    const auto now = std::chrono::steady_clock::now();
    // The first frame has no predecessor and lasts 0 seconds.
    return std::chrono::duration<float>(now - std::exchange(mLastFrameAt, now).value_or(now)).count();
}

}  // namespace wm
