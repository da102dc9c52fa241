#pragma once

#include <string>

#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/world.h"
#include "tests/support/game/game_test.h"

namespace wm::test {

using testing::ElementsAre;
using testing::IsEmpty;

/// A test of the toolkit on an empty scene of the running game.
class UiTest : public GameTest {
protected:
    /// Stages a canvas with these children, written as the items of a list.
    Object& OnCanvas(const std::string& children, const Options& options) {
        return Stage("{include: Kit/Canvas, children: [" + children + "]}", options);
    }
    Object& OnCanvas(const std::string& children) { return OnCanvas(children, {}); }

    /// Active or not. What was staged counts before the kept managers.
    static Object& Named(const std::string& name) {
        Handle<Object> found;
        for (Object* top : World::Current().Root().Children()) {
            Handle<Object> first;
            top->ForEachInTree(ESearch::IncludeInactive, [&](Object& object) {
                if (!first && ("/" + object.Path()).ends_with("/" + name)) first = &object;
            });
            if (first) found = first;
        }
        return *found;
    }

    template <class T>
    static T& On(const std::string& name) {
        return *Handle(Named(name).Get<T>());
    }

    static Vec2 AnchoredAt(const std::string& name) { return Named(name).Layout()->AnchoredPosition(); }

    /// The game time that passes until the condition holds.
    double SecondsUntil(const std::function<bool()>& condition) {
        const double start = Time::Now();
        WaitUntil(condition);
        return Time::Now() - start;
    }

    Action Record(const std::string& what) {
        return [this, what] { mRecord.push_back(what); };
    }

    /// Routines hand over from one step to the next in whole frames.
    static constexpr double kFewFrames = 0.06;
    static inline const Vec2 kAnywhere{30, 690};

    std::vector<std::string> mRecord;
};

}  // namespace wm::test
