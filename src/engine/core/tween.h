#pragma once

#include <functional>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ease.h"

namespace wm {

enum class ESpace { World, Local };
enum class EAxis { X, Y, Z };

/// A change of one property over game time, eased with OutExpo unless told otherwise:
///
///     Tween::Scale(*m_Panel, 1, 0.2f).Ease(EEase::OutBack).Delay(0.1f);
///
/// It starts from the value that the property has when it takes its first step. It goes on while its object is
/// inactive and when routines are stopped, and dies with the object. Of two tweens on one property the newer wins.
class Tween : public Job {
public:
    /// Passes each value on the way to `apply`. It dies with `owner`, also when that is a component.
    static Tween Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply);
    static Tween Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply);

    static Tween Move(ObjectRef target, Vec3 to, float seconds = 1, ESpace space = ESpace::World);
    static Tween MoveAxis(ObjectRef target, EAxis axis, float to, float seconds = 1, ESpace space = ESpace::World);
    /// Along a smooth curve from where it is through the points.
    static Tween Path(ObjectRef target, std::vector<Vec3> points, float seconds = 1, ESpace space = ESpace::World);

    static Tween Scale(ObjectRef target, Vec3 to, float seconds = 1);
    static Tween Scale(ObjectRef target, float to, float seconds = 1) { return Scale(target, Vec3(to), seconds); }
    /// To local angles in degrees.
    static Tween Rotate(ObjectRef target, Vec3 to, float seconds = 1);

    /// These end where they began, also when they are stopped, and take no ease. A shake jitters at random within
    /// a shrinking `amount` of local position; a punch jolts by `amount` and wobbles back.
    static Tween Shake(ObjectRef target, Vec3 amount, float seconds = 1);
    static Tween PunchPosition(ObjectRef target, Vec3 amount, float seconds = 1);
    static Tween PunchScale(ObjectRef target, Vec3 amount, float seconds = 1);
    static Tween PunchRotation(ObjectRef target, Vec3 amount, float seconds = 1);

    /// Stops the tweens of an object and of its components where they are.
    static void StopAll(ObjectRef target);
    /// Whether any tween of the world is waiting or under way.
    static bool AnyRunning();

    const Tween& Ease(EEase ease, float amplitude = 1) const;
    const Tween& Delay(float seconds) const;
    /// Runs after the last step, unless the tween was stopped or replaced.
    const Tween& OnComplete(Action action) const;

private:
    using Job::Job;
};

}  // namespace wm
