#pragma once

#include <map>
#include <random>
#include <string>

#include "tools/play/play_session.h"

namespace wm {

/// A player with no plan and no patience, on any screen. It mostly aims at what can be pressed, and prefers what it has
/// pressed least, so that it gets deep into the game. The same seed in the same game gives the same moves.
class Monkey {
public:
    Monkey(PlaySession& session, int seed) : mGame(session), mRandom(seed) {}

    /// A tap, a drag, a turn of the wheel, a key, some typing or a new size of the window, and then a short wait.
    void Move();
    /// Makes for another scene, with the same moves. An Error when they do not lead out of this one.
    void Leave();

    /// True once in so many times.
    bool OneIn(int times) { return Below(times) == 0; }

private:
    int Below(int bound) { return static_cast<int>(mRandom() % bound); }
    Vec2 Anywhere();
    /// The middle of something that a press would reach, or anywhere when there is nothing.
    Vec2 PickTarget(bool inWorldOnly = false);
    double WeightOf(const std::string& kind) const;
    Vec2 PickDropPoint();

    void DragSomething();
    void UseKeyboard();
    void ResizeWindow();

    PlaySession& mGame;
    std::mt19937 mRandom;
    std::map<std::string, int> mAimed;  ///< How often, by kind: an object's name without its number.
    bool mIsLeaving = false;
};

}  // namespace wm
