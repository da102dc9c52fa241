#pragma once

#include <gmock/gmock.h>

#include "engine/core/template.h"
#include "engine/core/world.h"
#include "foundation/events/event_mgr.h"
#include "tests/support/logged_errors.h"

namespace wm::test {

/// A world with an event bus, stepped 64 times a second so that the times add up exactly. The test itself can own
/// handlers and actions.
class WorldTest : public testing::Test, public Tracked {
protected:
    WorldTest() {
        EventMgr::CreateInstance();
        Object::Find("EventMgr")->KeepAcrossScenes();
    }

    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) world.Step(1.0f / 64);
    }
    void Wait(float seconds) { Frames(static_cast<int>(seconds * 64)); }

    /// An action that adds to the story.
    Action Tell(std::string word) {
        return [this, word = std::move(word)] { story += word; };
    }

    std::string story;
    World world;
};

}  // namespace wm::test
