/*
 * Queues injected input as closures and replays them frame by frame. `BeginFrame` clears the
 * one-frame `Edges`, then runs closures in order until the queue is empty or the pointer goes
 * down, up or is lost; the rest waits for later frames. The getters read the `sState` that
 * results. `SetTextEntry` bypasses the queue and acts at once.
 */
#include "engine/input/input.h"

#include <deque>
#include <functional>
#include <utility>

namespace wm::Input {
namespace {

/// What holds for one frame only.
struct Edges {
    bool pointerDown = false;
    bool pointerUp = false;
    bool pointerLost = false;
    unsigned keysDown = 0;
    unsigned keysUp = 0;
    Vec2 wheel;
    std::vector<Keystroke> keystrokes;
    std::vector<NativeMessage> messages;
};

struct State {
    std::deque<std::function<void()>> pending;
    Edges frame;
    Vec2 pointer;
    bool pointerHeld = false;
    unsigned keysHeld = 0;
    std::string composition;
    std::optional<Rect> textEntry;
    Vec3 acceleration;
};

State sState;

unsigned Bit(EKey key) {
    // The keys share one unsigned, so the enum must not outgrow its bits. SelectAll is 13, which
    // gives 8192.
    return 1u << static_cast<int>(key);
}

void Later(std::function<void()> event) {
    sState.pending.push_back(std::move(event));
}

}  // namespace

Vec2 PointerPosition() {
    return sState.pointer;
}

bool PointerDown() {
    return sState.frame.pointerDown;
}

bool PointerHeld() {
    return sState.pointerHeld;
}

bool PointerUp() {
    return sState.frame.pointerUp;
}

bool PointerLost() {
    return sState.frame.pointerLost;
}

Vec2 Wheel() {
    return sState.frame.wheel;
}

bool KeyDown(EKey key) {
    return sState.frame.keysDown & Bit(key);
}

bool KeyHeld(EKey key) {
    return sState.keysHeld & Bit(key);
}

bool KeyUp(EKey key) {
    return sState.frame.keysUp & Bit(key);
}

// The next `BeginFrame` empties this vector, so copy whatever must outlive the frame.
const std::vector<Keystroke>& Keystrokes() {
    return sState.frame.keystrokes;
}

const std::string& Composition() {
    return sState.composition;
}

void SetTextEntry(std::optional<Rect> area) {
    sState.textEntry = area;
    if (!area) sState.composition.clear();
}

std::optional<Rect> TextEntry() {
    return sState.textEntry;
}

Vec3 Acceleration() {
    return sState.acceleration;
}

void Inject::PointerMove(Vec2 position) {
    Later([=] { sState.pointer = position; });
}

void Inject::PointerDown(Vec2 position) {
    PointerMove(position);
    // A press while the pointer is already held is no new edge: exchange returns the old state,
    // true, and pointerDown stays false.
    Later([] { sState.frame.pointerDown = !std::exchange(sState.pointerHeld, true); });
}

void Inject::PointerUp(Vec2 position) {
    PointerMove(position);
    Later([] { sState.frame.pointerUp = std::exchange(sState.pointerHeld, false); });
}

void Inject::PointerLost() {
    Later([] { sState.frame.pointerLost = std::exchange(sState.pointerHeld, false); });
}

void Inject::Wheel(Vec2 notches) {
    Later([=] { sState.frame.wheel += notches; });
}

void Inject::KeyDown(EKey key, bool shift) {
    Later([=] {
        // Tested before the held bit is set, or no press would ever count as new. A repeat adds
        // only a keystroke.
        if (!KeyHeld(key)) sState.frame.keysDown |= Bit(key);
        sState.keysHeld |= Bit(key);
        sState.frame.keystrokes.push_back({.key = key, .shift = shift});
    });
}

void Inject::KeyUp(EKey key) {
    Later([=] {
        if (KeyHeld(key)) sState.frame.keysUp |= Bit(key);
        sState.keysHeld &= ~Bit(key);
    });
}

void Inject::KeyPress(EKey key, bool shift) {
    KeyDown(key, shift);
    KeyUp(key);
}

void Inject::Text(std::string text) {
    Later([text = std::move(text)] {
        // Committed text takes the place of what was being composed.
        sState.composition.clear();
        sState.frame.keystrokes.push_back({.text = text});
    });
}

void Inject::Composition(std::string text) {
    Later([text = std::move(text)] { sState.composition = text; });
}

void Inject::Acceleration(Vec3 acceleration) {
    Later([=] { sState.acceleration = acceleration; });
}

void Inject::Message(NativeMessage message) {
    Later([message = std::move(message)] { sState.frame.messages.push_back(message); });
}

bool Inject::IsPending() {
    return !sState.pending.empty();
}

std::vector<NativeMessage> BeginFrame() {
    // An alias of the shared state, so the loop below sees the edges that the closures set.
    Edges& frame = sState.frame = {};
    const Vec2 start = sState.pointer;
    // A frame ends at a press or a release, so that each is seen where it happened and none is lost.
    while (Inject::IsPending() && !frame.pointerDown && !frame.pointerUp && !frame.pointerLost) {
        // Taken before the closure runs, since a release clears pointerHeld. A press at p and a
        // release at q queue up as move, press, move, release: the first frame ends at the press,
        // the second moves to q but puts the release off, and the third starts at q and lets it
        // through.
        const bool dragged = sState.pointerHeld && sState.pointer != start;
        sState.pending.front()();
        if (dragged && frame.pointerUp) {
            // The end of a quick drag waits too: the move must be seen while the pointer is still down.
            frame.pointerUp = false;
            // With the held state restored and the closure still at the front of the queue, the
            // release runs afresh next frame.
            sState.pointerHeld = true;
            break;
        }
        sState.pending.pop_front();
    }
    return std::move(frame.messages);
}

void Reset() {
    sState = {};
}

}  // namespace wm::Input
