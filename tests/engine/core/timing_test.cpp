/*
 * Steps a world in frames of 0.1 s and checks when routines, delayed calls and tweens act and what
 * ends them. A routine started on a probe runs at once up to its first wait and is then resumed by
 * the frames; notes, counters and flags tell how far it came. The last test needs no world and
 * samples the easing curves.
 */
#include "engine/core/future.h"
#include "engine/core/tween.h"
#include "tests/engine/core/probe.h"
#include "tests/support/logged_errors.h"

namespace wm {
namespace {

using TimingTest = WorldTest;

Routine After(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

Routine Story(std::vector<long long>* frames, Future<int> answer) {
    const Action note = [frames] { frames->push_back(Time::FrameCount()); };
    note();
    co_await NextFrame();
    note();
    co_await After(0.3f, note);
    co_await Until([] { return true; });
    note();
    frames->push_back(co_await answer);
    note();
}

TEST_F(TimingTest, ARoutineRunsToItsFirstWaitAndThenByTheClock) {
    std::vector<long long> frames;
    const Promise<int> promise;
    const Job job = NewProbe("a").StartRoutine(Story(&frames, promise.GetFuture()));
    Frames(6);
    promise.SetValue(42);
    Frames(2);
    // The start is frame 0 and NextFrame gives 1. The 0.3 s are three more frames, hence 4, and a
    // condition that is already true costs no frame. The promise is kept after frame 6, so 42
    // arrives in frame 7.
    EXPECT_THAT(frames, testing::ElementsAre(0, 1, 4, 4, 42, 7));
    EXPECT_FALSE(job.IsRunning());
}

TEST_F(TimingTest, RoutinesDelayedCallsAndTweensHaveDifferentLives) {
    const struct {
        const char* what;
        void (*interrupt)(Probe&);
        const char* survivors;
    } cases[] = {
        {"nothing", [](Probe&) {}, "call tween routine "},
        {"disabled", [](Probe& p) { p.SetEnabled(false); }, "call tween routine "},
        {"routines stopped", [](Probe& p) { p.StopAllRoutines(); }, "call tween "},
        {"deactivated", [](Probe& p) { p.GetObject().SetActive(false); }, "call tween "},
        {"calls cancelled", [](Probe& p) { p.CancelDelayedCalls(); }, "tween routine "},
        {"tweens stopped", [](Probe& p) { Tween::StopAll(p); }, "call routine "},
        {"destroyed", [](Probe& p) { p.GetObject().Destroy(0.2f); }, ""},
    };
    for (const auto& [what, interrupt, survivors] : cases) {
        std::string ran;
        Probe& probe = NewProbe(what);
        probe.StartRoutine(After(0.3f, [&] { ran += "routine "; }));
        probe.DelayCall(0.3f, [&] { ran += "call "; });
        Tween::Scale(probe, 2, 0.3f).OnComplete([&] { ran += "tween "; });
        interrupt(probe);
        // Two frames make 0.2 s, too early for what is due at 0.3 s, but time enough for the
        // delayed Destroy to act first.
        Frames(2);
        EXPECT_EQ(ran, "") << what;
        Frames();
        EXPECT_EQ(ran, survivors) << what;
    }
}

Routine EndsItself(Probe* probe, Action how, std::shared_ptr<int> steps) {
    co_await NextFrame();
    how();
    ++*steps;
    // The routine has just been ended from within, but it runs on to this wait, so the step above
    // is still counted. It is not resumed afterwards.
    co_await After(0, [] {});
    probe->Note("went on");
}

TEST_F(TimingTest, ARoutineCanEndItselfAndLetsGoOfWhatItHeld) {
    for (int way = 0; way < 3; ++way) {
        Probe& probe = NewProbe("a");
        const Action ways[] = {[&] { probe.StopAllRoutines(); }, [&] { probe.GetObject().SetActive(false); },
                               [&] { probe.GetObject().Destroy(); }};
        const auto steps = std::make_shared<int>(0);
        probe.StartRoutine(EndsItself(&probe, ways[way], steps));
        Frames(3);
        EXPECT_EQ(*steps, 1);
        // The coroutine's frame held the other copy, so a count of 1 shows that the frame was
        // freed.
        EXPECT_EQ(steps.use_count(), 1);
        EXPECT_THAT(Notes(), testing::Not(testing::HasSubstr("went on")));
    }
}

Routine Guarding(Probe* probe) {
    // The deleter frees nothing; it writes a note when the coroutine's frame is destroyed. That
    // note asks the probe for its object, so the probe must still be alive by then.
    const std::shared_ptr<Probe> guard(probe, [](Probe* held) { held->Note("unwound"); });
    co_await Seconds(100);
}

TEST_F(TimingTest, ARoutineIsUnwoundBeforeItsComponentIsFreed) {
    for (const bool wholeObject : {true, false}) {
        Probe& probe = NewProbe("a");
        probe.StartRoutine(Guarding(&probe));
        wholeObject ? probe.GetObject().Destroy() : probe.Remove();
        Frames();
        EXPECT_THAT(Notes(), testing::EndsWith("a.destroy a.unwound"));
    }
}

Routine Outer(bool* wentOn) {
    co_await After(0, [] { throw Error("inner fault"); });
    *wentOn = true;
}

TEST_F(TimingTest, AnErrorInAChildRoutineEndsItsParentAndIsLoggedOnce) {
    bool wentOn = false;
    NewProbe("a").StartRoutine(Outer(&wentOn));
    Frames(3);
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(test::TakeErrors("inner fault"), 1);
}

TEST_F(TimingTest, PausedTimeHoldsWhatCountsInGameTime) {
    int calls = 0;
    // First after 0.1 s, then at steps of 0.2 s: the five running frames bring calls at 0.1, 0.3
    // and 0.5 s, while the five paused ones add nothing.
    NewProbe("a").RepeatCall(0.1f, 0.2f, [&] { ++calls; });
    Time::SetScale(0);
    Frames(5);
    EXPECT_EQ(calls, 0);
    Time::SetScale(1);
    Frames(5);
    EXPECT_EQ(calls, 3);
}

TEST_F(TimingTest, TheNewerTweenOfAPropertyWins) {
    Object& object = Object::Create("a");
    const Tween old = Tween::MoveAxis(object, EAxis::X, 100, 1).Ease(EEase::Linear);
    Tween::MoveAxis(object, EAxis::Y, 10, 1).Ease(EEase::Linear);
    Tween::MoveAxis(object, EAxis::X, 0, 0.2f).Ease(EEase::Linear).Delay(0.3f);
    Frames(4);
    EXPECT_FALSE(old.IsRunning());
    EXPECT_NEAR(object.Position().x, 10, 1e-3);
    Frames(6);
    EXPECT_EQ(object.Position(), Vec3(0, 10, 0));
    EXPECT_FALSE(Tween::AnyRunning());
}

TEST_F(TimingTest, ATweenThatWaitsForTheEndOfAnotherLetsItFinish) {
    Object& object = Object::Create("a");
    bool completed = false;
    Tween::Move(object, {10, 10, 0}, 0.2f).Ease(EEase::Linear).OnComplete([&] { completed = true; });
    // Moves x, which the first tween moves too, but starts as that one ends. Cutting the first
    // short would lose its completion and leave y below 10.
    Tween::MoveAxis(object, EAxis::X, 0, 0.2f).Delay(0.2f);
    Frames(4);
    EXPECT_TRUE(completed);
    EXPECT_EQ(object.Position(), Vec3(0, 10, 0));
}

TEST_F(TimingTest, OverlappingShakesAndPunchesEndWhereTheyBegan) {
    Object& object = Object::Create("a");
    Tween::Shake(object, Vec3(1), 0.5f);
    Frames(2);
    EXPECT_NE(object.Position(), Vec3());
    // Starts while the shake still has the object displaced; taking that place for the resting one
    // would leave the object off the origin. It ends in frame 7, two frames after the shake.
    Tween::PunchPosition(object, Vec3(1), 0.5f);
    Frames(5);
    EXPECT_EQ(object.Position(), Vec3());
}

TEST_F(TimingTest, APathPassesItsPointsAndAZeroTimeJumpsToTheEnd) {
    Object& object = Object::Create("a");
    Tween::Path(object, {{1, 5, 0}, {2, 0, 0}}, 1).Ease(EEase::Linear);
    Tween::Scale(object, 3, 0);
    Frames(5);
    EXPECT_NEAR(object.Position().y, 5, 1e-3);
    EXPECT_EQ(object.LocalScale(), Vec3(3));
}

TEST(EaseTest, EveryCurveIsContinuous) {
    for (int ease = 0; ease <= static_cast<int>(EEase::OutElastic); ++ease) {
        for (float t = 0; t < 1; t += 0.001f) {
            const auto curve = static_cast<EEase>(ease);
            // Neighbouring samples may differ by 0.05, which lets steep curves pass but not a
            // jump. The loop relies on OutElastic being the last value of the enum.
            ASSERT_NEAR(Eased(curve, t), Eased(curve, t + 0.001f), 0.05f) << EnumName(curve) << " at " << t;
        }
    }
    EXPECT_NEAR(Eased(EEase::OutBack, 0.58f), 1.1f, 1e-3);
}

}  // namespace
}  // namespace wm
