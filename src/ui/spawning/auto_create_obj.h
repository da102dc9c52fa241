#pragma once

#include <set>
#include <string>
#include <vector>

#include "engine/core/component.h"

namespace wm {

/// A timed spawner: as its clock runs, it makes each entry's object once, placed against an anchor.
class AutoCreateObj : public Component {
public:
    struct ObjData {
        bool IsCreated() const { return mCreated; }
        void SetCreateState(bool created) { mCreated = created; }

        Handle<Object> mPrefab;
        Handle<Object> mAnchor;
        bool mIsChildOfAnchor = false;
        Vec3 mRelativePos;
        Vec3 mRelativeAngles;
        float mCreateTime = 0;
        float mLifeTime = 0;          ///< 0 or less keeps the object.
        std::string mConditionEvent;  ///< If not empty, the entry also waits for this event.
        bool mEatEvent = false;       ///< The event is used up.
        bool mCreated = false;
    };

    float GetElapsedTime() const { return elapsedTime; }
    /// Also makes what is then due. A clock that has reached its end stays there.
    void SetElapsedTime(float newTime);
    /// For every entry.
    void SetAnchor(Object* anchor);
    void AddEvent(const std::string& eventName) { mEvents.insert(eventName); }
    void RemoveEvent(const std::string& eventName) { mEvents.erase(eventName); }

    std::vector<ObjData> objDataList;
    bool autoUpdateTime = true;
    std::string dynamicObjKey;  ///< Given to the DynamicObj of each object made.
    bool destroyWhenFinish = false;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    bool IsDue(const ObjData& entry) const;
    void Create(ObjData& entry);

    static constexpr float kTimePerEntry = 0.1f;

    float elapsedTime = 0;
    float latestTime = kTimePerEntry;
    std::set<std::string> mEvents;
};

}  // namespace wm
