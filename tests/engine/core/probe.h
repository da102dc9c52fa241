#pragma once

#include <gmock/gmock.h>

#include <map>

#include "engine/base/resources.h"
#include "engine/core/component.h"
#include "engine/core/signal.h"
#include "engine/core/world.h"

namespace wm {

/// Writes down its callbacks as "<object>.<callback>", and does in them whatever a test puts in `mIn`.
class Probe : public Component {
public:
    struct Entry {
        int m_Count = 0;
        Handle<Object> m_Object;
    };

    void Note(const std::string& what);
    void OnPoke(int number) { Note("poke" + std::to_string(number)); }

    static inline std::vector<std::string> mNotes;
    std::map<std::string, Action> mIn;

    Handle<Probe> m_Friend;
    std::vector<Handle<Object>> m_Objects;
    std::vector<Entry> m_Entries;
    Signal<int> m_OnPoke;
    Color m_Color;
    Asset<TextAsset> m_Text;

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnFrame() override { Note("frame"); }
    void OnDisable() override { Note("disable"); }
    void OnQuit() override { Note("quit"); }
    void OnDestroy() override { Note("destroy"); }
};

/// A world of its own at ten frames a second.
class WorldTest : public testing::Test {
protected:
    void SetUp() override { Probe::mNotes.clear(); }
    void Frames(int count = 1) {
        for (int i = 0; i < count; ++i) mWorld->Step(0.1f);
    }
    /// The notes since the last call, joined by spaces.
    static std::string Notes();
    static Probe& NewProbe(const std::string& name, Object* parent = nullptr) {
        return Object::Create(name, parent).Add<Probe>();
    }

    std::optional<World> mWorld{std::in_place};
};

}  // namespace wm
