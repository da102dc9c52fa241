#pragma once

#include <cstdint>
#include <utility>

#include "abilities/effect_counter.h"
#include "rules/fwd.h"

namespace wm {

/// While it lives, it is told of every run of a skill, buff or food, by kind and row id. For tools that measure the
/// content; the game itself has none. Runs nest, as events do. Only the newest observer is told.
class AbilityObserver {
public:
    AbilityObserver() : mOuter(std::exchange(sCurrent, this)) {}
    virtual ~AbilityObserver() { sCurrent = mOuter; }
    AbilityObserver(const AbilityObserver&) = delete;
    AbilityObserver& operator=(const AbilityObserver&) = delete;

    /// After the firing has been recorded, before the first effect.
    virtual void OnRunStart(EffectOwnerType kind, uint32_t id, const EventContext& context) = 0;
    /// After the last effect, or when one has thrown.
    virtual void OnRunEnd(EffectOwnerType kind, uint32_t id, const EventContext& context) = 0;

private:
    friend class ObservedRun;

    static inline AbilityObserver* sCurrent = nullptr;
    AbilityObserver* mOuter;
};

/// The span of one run, for the observer if there is one.
class ObservedRun {
public:
    ObservedRun(EffectOwnerType kind, uint32_t id, const EventContext& context)
        : mKind(kind), mId(id), mContext(context) {
        if (AbilityObserver::sCurrent) AbilityObserver::sCurrent->OnRunStart(mKind, mId, mContext);
    }
    ~ObservedRun() {
        if (AbilityObserver::sCurrent) AbilityObserver::sCurrent->OnRunEnd(mKind, mId, mContext);
    }

private:
    EffectOwnerType mKind;
    uint32_t mId;
    const EventContext& mContext;
};

}  // namespace wm
