#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/host/application.h"
#include "engine/input/input.h"

namespace wm {

/// Where the pointer is to go: an object, given as itself, as a component or by name, or a point of the screen.
struct Aim {
    Aim(Vec2 screenPoint) : point(screenPoint) {}
    Aim(const Object& object);
    Aim(const Component& component) : Aim(component.GetObject()) {}
    Aim(std::string objectName) : name(std::move(objectName)) {}
    Aim(const char* objectName) : name(objectName) {}

    Vec2 point;
    std::string name;
};

/// Plays a headless application as a player would: through the real pointer path, at a fixed step, as fast as it
/// can go. Objects are named as for Object::Find. Whatever cannot be done throws an Error that says what is shown.
class Driver {
public:
    explicit Driver(Application& application) : mApplication(&application) {}

    // Time

    void Frames(int count = 1);
    void Wait(float seconds);
    /// Plays frames until the condition holds; an Error naming `what` after `timeout` seconds of game time.
    void WaitUntil(const std::function<bool()>& condition, std::string_view what = "a condition", float timeout = 30);
    /// Until an active object has that name.
    Object& WaitFor(const std::string& name, float timeout = 30);
    /// Until none has.
    void WaitUntilGone(const std::string& name);
    /// Called after every frame that it plays.
    std::function<void()> AfterFrame;

    // The pointer. A name is waited for.

    void Press(const Aim& aim);
    /// In a straight line, over some frames.
    void MoveTo(const Aim& aim, int frames = 6);
    void Release();
    void Tap(const Aim& aim);
    void Drag(const Aim& from, const Aim& to);
    /// Waits until the named canvas element stands still and nothing covers it, and then taps it.
    void TapWhenReady(const std::string& name, float timeout = 30);

    // The keyboard and the window

    void Type(const std::string& text);
    void PressKey(EKey key);
    void Resize(int width, int height);

    // Looking

    static bool IsShown(const std::string& name) { return Object::Find(name) != nullptr; }
    /// The active object of that name.
    static Object& Find(const std::string& name);
    /// The text of the first label on or below the named object.
    static std::string TextOf(const std::string& name);
    /// The texts of all active labels, in tree order.
    static std::vector<std::string> ShownTexts();
    /// Whether an active label holds this.
    static bool ShowsText(std::string_view part);
    /// The path and text of each active label whose text does not fit its box.
    static std::vector<std::string> OverflowingTexts();
    /// Those, and the labels in view that are empty, run off the screen, lack a letter or still hold a "{0}".
    static std::vector<std::string> FaultyTexts();
    /// The first component of a type in the world, active or not.
    template <class T>
    static T& The() {
        return *Handle<T>(Root().GetInChildren<T>(ESearch::IncludeInactive));
    }
    /// The middle of an object, in device pixels.
    static Vec2 ScreenPointOf(const Object& object);

    /// Writes what the last frame shows as a PNG file.
    void Screenshot(const std::string& file) const;
    /// The same into the folder that WILDMARCH_SHOTS names, if it names one.
    void LeaveScreenshot(const std::string& name) const;

protected:
    Driver() = default;

    Application* mApplication = nullptr;

private:
    static Object& Root();
    Vec2 Resolve(const Aim& aim);

    Vec2 mPointer;
};

}  // namespace wm
