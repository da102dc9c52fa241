/*
 * Creates the objects of a list as a clock passes their times. OnStart works out where the clock
 * ends, and OnFrame or an outside caller moves it through SetElapsedTime, which makes the entries
 * that are due. Entries share one set of events, so an entry that uses up its event takes it from
 * the others as well.
 */
#include "ui/spawning/auto_create_obj.h"

#include "engine/core/reflection.h"
#include "ui/spawning/dynamic_obj_mgr.h"

namespace wm {

WM_RECORD(AutoCreateObj::ObjData, mPrefab, mAnchor, mIsChildOfAnchor, mRelativePos, mRelativeAngles, mCreateTime,
          mLifeTime, mConditionEvent, mEatEvent);
WM_COMPONENT(AutoCreateObj, Component, objDataList, autoUpdateTime, dynamicObjKey, destroyWhenFinish, AddEvent,
             RemoveEvent);

void AutoCreateObj::OnStart() {
    // With times 1 and 0.5 the end goes from 0.1 to 1.1 and then to 1.2. It thus lies beyond each
    // entry's time, which IsDue needs the clock to exceed.
    for (const ObjData& entry : objDataList) latestTime = std::max(entry.mCreateTime, latestTime) + kTimePerEntry;
}

void AutoCreateObj::OnFrame() {
    if (autoUpdateTime) SetElapsedTime(elapsedTime + Time::Delta());
}

void AutoCreateObj::SetElapsedTime(float newTime) {
    if (elapsedTime < latestTime) {
        elapsedTime = newTime;
        for (ObjData& entry : objDataList) {
            if (IsDue(entry)) Create(entry);
        }
    }
    // Tested outside the block above, so that destroyWhenFinish also works when it is set after
    // the clock has ended.
    if (elapsedTime >= latestTime && destroyWhenFinish) GetObject().Destroy();
}

void AutoCreateObj::SetAnchor(Object* anchor) {
    if (!anchor) return;
    for (ObjData& entry : objDataList) entry.mAnchor = anchor;
}

bool AutoCreateObj::IsDue(const ObjData& entry) const {
    return elapsedTime > entry.mCreateTime && !entry.IsCreated() &&
           (entry.mConditionEvent.empty() || mEvents.contains(entry.mConditionEvent));
}

void AutoCreateObj::Create(ObjData& entry) {
    // Marked before the checks, so that a faulty entry logs its error once and not on each update.
    entry.SetCreateState(true);
    if (!entry.mPrefab) return Log::Error("AutoCreateObj: obj data error:Prefab can't be null");
    if (!entry.mAnchor) return Log::Error("AutoCreateObj: obj data error:Anchor can't be null");

    Object& made = entry.mPrefab->Clone();
    if (entry.mIsChildOfAnchor) {
        made.SetParent(entry.mAnchor);
        made.SetLocalPosition(entry.mRelativePos);
        made.SetLocalAngles(entry.mRelativeAngles);
    } else {
        // The offset is turned by the angles, and then taken along axes that are turned by them too.
        made.SetLocalAngles(entry.mRelativeAngles + Vec3(0, 0, entry.mAnchor->Rotation()));
        const Affine axes = Affine::From({}, made.Rotation() + entry.mRelativeAngles.z, Vec2(1));
        made.SetPosition(entry.mAnchor->Position() + Vec3(axes.Vector(Vec2(entry.mRelativePos)), entry.mRelativePos.z));
    }
    if (entry.mLifeTime > 0) made.Destroy(entry.mLifeTime);
    // This takes effect within the same pass: a later entry that waits for the same event is not
    // made until AddEvent is called again.
    if (entry.mEatEvent) RemoveEvent(entry.mConditionEvent);
    if (auto* dynamic = made.Get<DynamicObj>(); dynamic && !dynamicObjKey.empty()) dynamic->keyName = dynamicObjKey;
}

}  // namespace wm
