/*
 * Drives the event manager, the task scheduler, virtual input and the state machine frame by frame
 * and compares the order of what happened. Handlers append to the shared string story, usually
 * through Tell, so one string shows both who was called and when. Owners derive from Tracked, and
 * what belongs to a dead owner is not run. Much of the work is put off to a later frame, which is
 * why many tests check story before and after Frames or Wait.
 */
#include <thread>

#include "engine/input/input.h"
#include "foundation/events/mutex_ui_page.h"
#include "foundation/events/task_scheduler.h"
#include "foundation/logic_state_machine.h"
#include "foundation/view/input_mgr.h"
#include "foundation/view/shake_phone_event.h"
#include "tests/foundation/world_test.h"

namespace wm::test {
namespace {

using testing::ElementsAre;

/// Listens for "E" and does what it is told to.
struct Listener : Tracked {
    // Joins at once, so listeners are called in the order of their construction. Joining twice has
    // no further effect: b does it below and is still told once per event.
    explicit Listener(Action heard) : action(std::move(heard)) { Join(); }
    void Join() { EventMgr::AddEventHandler("E", {this, &Listener::Hear}); }
    void Leave() { EventMgr::RemoveEventHandler("E", {this, &Listener::Hear}); }
    void Hear() const { RunIfSet(action); }

    Action action;
};

using EventsTest = WorldTest;

TEST_F(EventsTest, DeliveryWalksTheListByPosition) {
    Listener a([&] {
        a.Leave();
        story += "a";
    });
    std::unique_ptr<Listener> d;
    Listener b(Tell("b"));
    Listener c([&] {
        if (!d) d = std::make_unique<Listener>(Tell("d"));
        story += "c";
    });
    b.Join();
    EventMgr::FireEvent("E");
    // The list starts as a, b, c. When a leaves, b slides to position 0 while the walk goes on to
    // position 1, so b misses this event. The list is then b, c, d, and d is reached because its
    // position is still ahead.
    EXPECT_EQ(story, "acd") << "b moved into a's place; d joined in time";
    EventMgr::FireEvent("E");
    EXPECT_EQ(story, "acdbcd");
}

TEST_F(EventsTest, HandlersMayEndThemselvesAndEachOther) {
    std::unique_ptr<Listener> second;
    // The second listener dies while the event is on its way to it, and must not be called.
    Listener first([&] { second.reset(); });
    second = std::make_unique<Listener>(Tell("dead"));
    EventMgr::FireEvent("E");

    // Alone in the list, the listener goes back to position 0, behind the walk, so it is not
    // called again for the same event.
    first.action = [&] {
        first.Leave();
        first.Join();
        story += "once";
    };
    first.Join();
    EventMgr::FireEvent("E");
    EXPECT_EQ(story, "once");
    first.Leave();
    EventMgr::Report();
    // No entry may stay behind, not even that of the listener that died without leaving.
    EXPECT_EQ(CountLogged("EventMgr.Report count=0"), 1);
}

TEST_F(EventsTest, NativeMessageFiresItsFirstPieceWithItsThird) {
    // The message is cut at each "&": "E&x&2&y" fires E with "2", and an empty second piece is
    // fine. The plain "E" has no third piece and ends as an error.
    EventMgr::AddEventHandler("E", {this, [this](const std::any& text) { story += std::any_cast<std::string>(text); }});
    for (const char* message : {"E&&1", "E&x&2&y", "E"})
        Object::Find("EventMgr")->SendMessage("FireEventFromMessage", message);
    EXPECT_EQ(story, "12");
    EXPECT_EQ(TakeErrors().size(), 1U);
}

TEST_F(EventsTest, DelayedActionsWaitForGameTimeAndSkipDeadOwners) {
    Object::Create("Scheduler").Add<TaskScheduler>();
    auto mortal = std::make_unique<Tracked>();
    EventMgr::DelayAction(*this, Tell("0"), 0);
    EventMgr::DelayAction(*this, Tell("1"), 1);
    EventMgr::DelayAction(*mortal, Tell("dead"), 0);
    TaskScheduler::Schedule(*mortal, Tell("dead"), 0);
    TaskScheduler::Schedule(
        *this, [] { throw Error("bad task"); }, 0.5f);
    TaskScheduler::Schedule(*this, Tell("t"), 0.5f);
    TaskScheduler::Schedule(*this, Tell("f"), 0.5f, true);
    mortal.reset();
    // A delay of 0 still means later: nothing runs inside the call that schedules it.
    EXPECT_EQ(story, "");
    Frames(2);
    // While game time stands still, only "f" comes due, since its last argument lets it run on
    // real time. "t" and "1" wait until the scale is 1 again.
    Time::SetScale(0);
    Wait(2);
    EXPECT_EQ(story, "0f");
    Time::SetScale(1);
    Wait(1.1f);
    EXPECT_EQ(story, "0ft1");
    // The task that throws is due together with "t" and comes before it, yet "t" still runs.
    EXPECT_EQ(TakeErrors("bad task"), 1);
}

TEST_F(EventsTest, ActionThatQueuesItselfForEverDoesNotHangTheFrame) {
    Object::Create("Scheduler").Add<TaskScheduler>();
    int queued = 0;
    int scheduled = 0;
    // The lambda refers to itself by reference, so the copy handed to the thread queues the
    // original again.
    const Action queue = [&] { ++queued, EventMgr::RunInMainThread(this, queue); };
    const Action schedule = [&] { ++scheduled, TaskScheduler::Schedule(*this, schedule, 0); };
    std::thread(queue).join();
    schedule();
    Frames(2);
    // One call comes from the thread, and a frame runs a limited number of actions, so passing the
    // limit plus one takes a second frame.
    EXPECT_GT(queued, kMaxActionsPerFrame + 1) << "it goes on in the next frame";
    EXPECT_GT(scheduled, kMaxActionsPerFrame + 2);
}

TEST_F(EventsTest, PageClosesWhenOneThatExcludesItOpens) {
    struct Page : MutexUIPage {
        void CloseUIPageForMutexReason() override { SetActive(this, false); }
    };
    Page& shop = Object::Create("Shop").Add<Page>();
    Page& other = Object::Create("Other").Add<Page>();
    // The list names the pages that close this one: opening "book" leaves the shop active, opening
    // "map" shuts it.
    shop.m_MutexUIPageList = {"map"};
    for (const std::string name : {"book", "map"}) {
        other.m_PageName = name;
        other.FireUIPageOpenEvent();
        EXPECT_EQ(shop.GetObject().IsActive(), name != "map");
    }
}

TEST_F(EventsTest, ShakeIsAJumpAboveTheRecentAverage) {
    Object::Create("Shake").Add<ShakePhoneEvent>();
    EventMgr::AddEventHandler("ShakePhoneEvent", {this, Tell("!")});
    for (const float force : {9.0f, 1.0f, 1.0f, 1.0f, 1.0f, 3.0f, 3.0f}) {
        Input::Inject::Acceleration({0, force, 0});
        Input::BeginFrame();
        Frames();
        story += ".";
    }
    // One dot is written after each frame. The 9 at the start raises nothing, and the rise from 1
    // to 3 is reported in the frame after it, the seventh.
    EXPECT_EQ(story, "......!.");
}

TEST_F(EventsTest, VirtualButtonsAndAxes) {
    // Before an InputMgr exists the static calls answer false and 0, without an error.
    EXPECT_FALSE(InputMgr::GetButton("A"));
    EXPECT_EQ(InputMgr::GetAxis("X"), 0);
    auto& input = *Template::Build("InputMgr: {axis: [{mAxisName: X, mPositiveKey: Right}]}").Get<InputMgr>();
    input.SetButtonDown("A");
    input.SetDirButtonDown_Left();
    input.SetDirButtonDown_Right();
    Frames();
    // A press counts as down for one frame, while GetButton stays true until the release. The
    // release itself is visible at once, without a frame in between.
    EXPECT_TRUE(InputMgr::GetButtonDown("A"));
    Frames();
    EXPECT_FALSE(InputMgr::GetButtonDown("A"));
    EXPECT_TRUE(InputMgr::GetButton("A"));
    input.SetButtonUp("A");
    EXPECT_TRUE(InputMgr::GetButtonUp("A") && !InputMgr::GetButton("A"));

    Wait(0.5f);
    EXPECT_EQ(InputMgr::GetAxis("X"), 1);
    input.SetDirButtonUp_Left();
    input.SetDirButtonUp_Right();
    Wait(0.25f);
    // The axis falls by 2 per second: from 1 to 0.5 in a quarter of a second, and it stops at 0.
    EXPECT_EQ(InputMgr::GetAxis("X"), 0.5f);
    Wait(1);
    EXPECT_EQ(InputMgr::GetAxis("X"), 0);
    InputMgr::GetAxis("Y");
    EXPECT_THAT(TakeErrors(), ElementsAre("No axis named : Y"));
}

TEST_F(EventsTest, StateChangesAFrameAfterTheRequest) {
    struct State : LogicStateBase {
        void OnStateEnter(const std::any& param) override {
            *story += "+" + mStateName + std::any_cast<std::string>(param);
        }
        void OnStateExit(const std::any&) override { *story += "-" + mStateName; }
        std::string* story = nullptr;
    };
    Object& root = Object::Create("Logic");
    for (const char* name : {"Shop", "Battle", "Shop"}) Object::Create(name, &root).Add<State>().story = &story;
    Object::Create("Scenery", &root);
    auto& machine = root.Add<LogicStateMachine>();
    machine.StartupStateName = "Shop";
    Frames(2);
    EXPECT_EQ(story, "+Shop");

    // Neither the request for the current state nor the one for an unknown name replaces the
    // pending change to Battle.
    machine.ChangeState("Battle", std::string("!"));
    machine.ChangeState("Shop");
    machine.ChangeState("Nowhere");
    EXPECT_EQ(story, "+Shop");
    Frames();
    EXPECT_EQ(story, "+Shop-Shop+Battle!");
    machine.RemoveState("Battle");
    // Children 0 and 2 are the two Shops, both inactive. Battle is current, and Scenery is left
    // alone because it has no state.
    for (int i = 0; i < 4; ++i) EXPECT_EQ(root.Child(i).IsActive(), i % 2 == 1) << "child " << i;
    EXPECT_THAT(TakeErrors(),
                ElementsAre("mState with name Shop already exist", "ChangeState:No state with name Nowhere",
                            "Can't remove current state [Battle] from state machine"));
}

}  // namespace
}  // namespace wm::test
