#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace wm {

/// The keys that the game knows. `Back` is Esc, or a phone's back key.
enum class EKey { None, Back, Enter, Space, Tab, Backspace, Delete, Left, Right, Up, Down, Home, End, SelectAll };

/// One step of typing: some text, or else a key. A held key repeats.
struct Keystroke {
    std::string text;
    EKey key = EKey::None;
    bool shift = false;
};

/// A call from outside the engine to the object of that name.
struct NativeMessage {
    std::string object;
    std::string method;
    std::string argument;
};

/// What the player is doing in this frame. The mouse's first button and the first finger are one pointer, in device
/// pixels with the origin at the bottom left.
namespace Input {

Vec2 PointerPosition();
/// Went down in this frame. A press and its release never share a frame, however quick the tap.
bool PointerDown();
/// Is down, the frame of the press included.
bool PointerHeld();
/// Was released in this frame.
bool PointerUp();
/// The press was taken away in this frame (the window lost the focus): it ends without a release.
bool PointerLost();
/// Notches turned in this frame; y is positive away from the player.
Vec2 Wheel();

bool KeyDown(EKey key);
bool KeyHeld(EKey key);
bool KeyUp(EKey key);

/// This frame's typing, in order. Pasting arrives as text.
const std::vector<Keystroke>& Keystrokes();
/// What the input method is composing and has not committed yet.
const std::string& Composition();
/// A field that has the caret says where it is on the screen, which turns the input method on; none turns it off.
void SetTextEntry(std::optional<Rect> area);
std::optional<Rect> TextEntry();

/// In units of gravity; zero on a device that cannot tell.
Vec3 Acceleration();

/// Where input comes from: the window, or a test. It takes effect in order from the next frame on.
namespace Inject {

void PointerMove(Vec2 position);
void PointerDown(Vec2 position);
void PointerUp(Vec2 position);
void PointerLost();
void Wheel(Vec2 notches);
/// A key that is already down repeats.
void KeyDown(EKey key, bool shift = false);
void KeyUp(EKey key);
/// Down and up.
void KeyPress(EKey key, bool shift = false);
void Text(std::string text);
void Composition(std::string text);
void Acceleration(Vec3 acceleration);
void Message(NativeMessage message);

/// Whether some of it is still waiting for its frame.
bool IsPending();

}  // namespace Inject

/// For the frame loop: takes in what was injected, and gives the native messages to deliver.
std::vector<NativeMessage> BeginFrame();
/// Forgets everything, as at start.
void Reset();

}  // namespace Input
}  // namespace wm
