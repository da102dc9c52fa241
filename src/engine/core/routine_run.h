#pragma once

#include <optional>

#include "engine/core/component.h"

namespace wm::detail {

/// One started routine with the child routines that it is inside of, and what the innermost is waiting for.
class RoutineRun final : public Timed {
public:
    RoutineRun(Component& owner, Routine routine);

    /// Runs it up to its next wait.
    void Resume();
    void Step() override;
    bool HasOwner() const override { return mOwner; }

    void Enter(Routine::Frame child);
    void Park(Wait wait);

private:
    bool IsWaitOver() const;

    Handle<Component> mOwner;
    Routine mRoutine;
    Routine::Frame mInnermost;
    std::optional<Wait> mWait;
    double mWaitBegan = 0;
    long long mWaitFrame = 0;
};

}  // namespace wm::detail
