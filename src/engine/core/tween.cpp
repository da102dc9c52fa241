/*
 * Changes vectors of objects, or calls a function with a number, over a stretch of game time. The
 * factories create a TweenRun and add it to the current World's list; a Tween refers to it so that
 * ease, delay and completion can still be set afterwards. Each step turns the time since creation
 * into an eased t and passes it to the curve or to `apply`. Tweens that would write the same
 * property know their newer rivals, and the older one stops once a rival cuts in.
 */
#include "engine/core/tween.h"

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/random.h"
#include "engine/core/world.h"

namespace wm {
namespace {

/// A vector of an object that tweens change. `bits` says which tweens would fight over it.
struct Property {
    // Bits 0 to 2 are the axes of the position, bit 3 is the scale and bit 4 the angles. World and
    // local position share their bits because both move the same object.
    unsigned bits = 0;
    Vec3 (Object::*get)() const = nullptr;
    void (Object::*set)(Vec3) = nullptr;
};

constexpr Property kWorldPosition{0b00111, &Object::Position, &Object::SetPosition};
constexpr Property kLocalPosition{0b00111, &Object::LocalPosition, &Object::SetLocalPosition};
constexpr Property kScale{0b01000, &Object::LocalScale, &Object::SetLocalScale};
constexpr Property kAngles{0b10000, &Object::LocalAngles, &Object::SetLocalAngles};

Property PositionIn(ESpace space) {
    return space == ESpace::World ? kWorldPosition : kLocalPosition;
}

/// Gives the property's value from its value at the start and the eased time.
using Curve = std::function<Vec3(Vec3 start, float t)>;

struct TweenRun final : detail::Timed {
    // The two differ when a component owns the tween; the loss of either ends it.
    bool HasOwner() const override { return owner && object; }

    void Stop() override {
        // A shake or punch puts the start value back. Other tweens leave the object where it is,
        // and onComplete is not called.
        if (returns && start) (object->*property.set)(*start);
        done = true;
    }

    bool IsDue() const { return IsRunning() && Time::HasPassed(created + delay); }

    void Step() override;

    Handle<Tracked> owner;
    Handle<Object> object;
    Property property;
    Curve curve;
    std::function<void(float)> apply;  ///< In place of the property and the curve.
    bool returns = false;              ///< It ends where it began.
    float seconds = 1;
    float delay = 0;
    EEase ease = EEase::OutExpo;
    float amplitude = 1;
    Action onComplete;

    double created = Time::Now();
    long long frame = Time::FrameCount();
    // Read at the first step and not at creation, so a delayed tween starts from where the object
    // is by then.
    std::optional<Vec3> start;
    // Weak, so a rival that is gone cannot cut in and is not kept alive by this list.
    std::vector<std::weak_ptr<TweenRun>> newerRivals;
};

template <class Visit>
void ForEachTweenOf(const Object& object, Visit visit) {
    for (const auto& timed : World::Current().mTweens) {
        // The cast relies on Begin, which adds nothing but TweenRuns to this list.
        auto& run = static_cast<TweenRun&>(*timed);
        if (run.object == &object && run.IsRunning()) visit(run);
    }
}

// Older tweens are stepped first, so one gives way before it can spoil the value that a newer one starts from.
void TweenRun::Step() {
    // One that was only waiting for this one's end lets it take its last step.
    const auto cutsIn = [this](const auto& weak) {
        const auto rival = weak.lock();
        // For an older tween over seconds 0 to 1, a rival created with it and delayed by 0.5 cuts
        // in at 0.5. One delayed by 1 does not, as its beginning is not before the older one's
        // end.
        return rival && rival->IsDue() && rival->created + rival->delay + Time::kSlack < created + delay + seconds;
    };
    if (std::ranges::any_of(newerRivals, cutsIn)) return Stop();
    // The frame of creation is skipped, so a tween begun during a frame does not move before the
    // next.
    if (!IsDue() || Time::FrameCount() == frame) return;

    const bool over = Time::HasPassed(created + delay + seconds);
    // The last step passes exactly 1 whatever the ease gives, and the curves compare with that to
    // land on their target without rounding.
    const float t =
        over ? 1 : Eased(ease, Progress(static_cast<float>(Time::Now() - created - delay), seconds), amplitude);
    if (apply) {
        apply(t);
    } else {
        if (!start) start = (object->*property.get)();
        (object->*property.set)(curve(*start, t));
    }
    // `apply` or a setter may have stopped this tween meanwhile, in which case onComplete must not
    // run. `done` is set before the callback, so the callback already finds it finished.
    if (over && !std::exchange(done, true)) RunIfSet(onComplete);
}

std::shared_ptr<TweenRun> Begin(Tracked& owner, Object& object, float seconds) {
    auto run = std::make_shared<TweenRun>();
    run->owner = &owner;
    run->object = &object;
    run->seconds = seconds;
    World::Current().mTweens.push_back(run);
    return run;
}

std::shared_ptr<TweenRun> Change(Object& object, Property property, float seconds, Curve curve) {
    auto run = Begin(object, object, seconds);
    // The new run is in the list too, but its bits are still 0, so it does not become its own
    // rival. Its property must therefore be set after this loop. Runs made by Value keep 0 and
    // have no rivals.
    ForEachTweenOf(object, [&](TweenRun& older) {
        if ((older.property.bits & property.bits) != 0) older.newerRivals.push_back(run);
    });
    run->property = property;
    run->curve = std::move(curve);
    return run;
}

std::shared_ptr<TweenRun> ChangeTo(Object& object, Property property, Vec3 to, float seconds) {
    return Change(object, property, seconds,
                  [to](Vec3 start, float t) { return t == 1 ? to : LerpUnclamped(start, to, t); });
}

/// `offset` is a vector for each moment, which dies away towards the end.
std::shared_ptr<TweenRun> Disturb(Object& object, Property property, float seconds, std::function<Vec3(float)> offset) {
    // The factor 1 - t is 0 at the end, so the last step gives the start value itself.
    auto run = Change(object, property, seconds,
                      [offset = std::move(offset)](Vec3 start, float t) { return start + offset(t) * (1 - t); });
    run->ease = EEase::Linear;
    run->returns = true;
    return run;
}

std::shared_ptr<TweenRun> Punch(Object& object, Property property, Vec3 amount, float seconds) {
    constexpr float kWobbles = 3;
    // Three full waves, faded here and once more by Disturb. The first peak, at t = 1/12, reaches
    // 11/12 * 11/12, about 0.84 of the amount.
    return Disturb(object, property, seconds,
                   [amount](float t) { return amount * (std::sin(t * kWobbles * 2 * kPi) * (1 - t)); });
}

std::shared_ptr<TweenRun> Report(Tracked& owner, Object& object, float from, float to, float seconds,
                                 std::function<void(float)> apply) {
    // The object is kept beside the owner so that StopAll on it finds this tween as well.
    auto run = Begin(owner, object, seconds);
    run->apply = [from, to, apply = std::move(apply)](float t) { apply(t == 1 ? to : LerpUnclamped(from, to, t)); };
    return run;
}

/// The Catmull-Rom curve through `start` and the points.
Vec3 AlongPath(Vec3 start, const std::vector<Vec3>& points, float t) {
    const int last = Count(points);
    // Index 0 is the start and i is points[i - 1]. Indices beyond either end repeat the end point,
    // as the curve needs a neighbour on both sides. Without points the object stays at its start.
    const auto point = [&](int i) { return i <= 0 || last == 0 ? start : points[std::min(i, last) - 1]; };
    // With two points, t = 0.75 gives 1.5: halfway from the first point to the second. At t = 1
    // `u` is 0, which yields the last point. An ease that overshoots is cut off at the ends.
    const float along = Clamp01(t) * static_cast<float>(last);
    const int i = static_cast<int>(along);
    const float u = along - static_cast<float>(i);
    const Vec3 a = point(i - 1), b = point(i), c = point(i + 1), d = point(i + 2);
    return b + 0.5f * u * (c - a + u * (2.0f * a - 5.0f * b + 4.0f * c - d + u * (3.0f * (b - c) + d - a)));
}

template <class Edit>
void Configure(const std::weak_ptr<detail::Timed>& timed, Edit edit) {
    // A Tween may outlive its run; settings made after that have no effect.
    if (const auto run = timed.lock()) edit(static_cast<TweenRun&>(*run));
}

}  // namespace

Tween Tween::Value(Object& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Tween(Report(owner, owner, from, to, seconds, std::move(apply)));
}

Tween Tween::Value(Component& owner, float from, float to, float seconds, std::function<void(float)> apply) {
    return Tween(Report(owner, owner.GetObject(), from, to, seconds, std::move(apply)));
}

Tween Tween::Move(ObjectRef target, Vec3 to, float seconds, ESpace space) {
    return Tween(ChangeTo(target.object, PositionIn(space), to, seconds));
}

Tween Tween::MoveAxis(ObjectRef target, EAxis axis, float to, float seconds, ESpace space) {
    const int index = static_cast<int>(axis);
    Property property = PositionIn(space);
    // One bit for the axis lets tweens of x and y run side by side, while a Move, which has all
    // three bits, still conflicts with both.
    property.bits = 1U << index;
    return Tween(Change(target.object, property, seconds, [=](Vec3 start, float t) {
        // The present position is read at each step, so the other two axes keep what other tweens
        // have written to them.
        Vec3 position = (target.object.*property.get)();
        position[index] = t == 1 ? to : LerpUnclamped(start[index], to, t);
        return position;
    }));
}

Tween Tween::Path(ObjectRef target, std::vector<Vec3> points, float seconds, ESpace space) {
    return Tween(Change(target.object, PositionIn(space), seconds,
                        [points = std::move(points)](Vec3 start, float t) { return AlongPath(start, points, t); }));
}

Tween Tween::Scale(ObjectRef target, Vec3 to, float seconds) {
    return Tween(ChangeTo(target.object, kScale, to, seconds));
}

Tween Tween::Rotate(ObjectRef target, Vec3 to, float seconds) {
    return Tween(ChangeTo(target.object, kAngles, to, seconds));
}

Tween Tween::Shake(ObjectRef target, Vec3 amount, float seconds) {
    // The time is ignored: every step draws a new offset, and Disturb makes it fade.
    return Tween(Disturb(target.object, kLocalPosition, seconds, [amount](float) {
        Vec3 offset = amount;
        for (int axis = 0; axis < 3; ++axis) offset[axis] *= Random::Range(-1.0f, 1.0f);
        return offset;
    }));
}

Tween Tween::PunchPosition(ObjectRef target, Vec3 amount, float seconds) {
    return Tween(Punch(target.object, kLocalPosition, amount, seconds));
}

Tween Tween::PunchScale(ObjectRef target, Vec3 amount, float seconds) {
    return Tween(Punch(target.object, kScale, amount, seconds));
}

Tween Tween::PunchRotation(ObjectRef target, Vec3 amount, float seconds) {
    return Tween(Punch(target.object, kAngles, amount, seconds));
}

void Tween::StopAll(ObjectRef target) {
    ForEachTweenOf(target.object, [](TweenRun& run) { run.Stop(); });
}

bool Tween::AnyRunning() {
    // A tween still waiting out its delay counts as running.
    return std::ranges::any_of(World::Current().mTweens, &detail::Timed::IsRunning);
}

const Tween& Tween::Ease(EEase ease, float amplitude) const {
    Configure(mTimed, [&](TweenRun& run) {
        run.ease = ease;
        run.amplitude = amplitude;
    });
    return *this;
}

const Tween& Tween::Delay(float seconds) const {
    // The delay counts from the tween's creation, not from this call.
    Configure(mTimed, [&](TweenRun& run) { run.delay = seconds; });
    return *this;
}

const Tween& Tween::OnComplete(Action action) const {
    Configure(mTimed, [&](TweenRun& run) { run.onComplete = std::move(action); });
    return *this;
}

}  // namespace wm
