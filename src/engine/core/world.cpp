/*
 * Drives the frames of the one world and the lifetime of the objects and components in it. Step
 * moves the clock, then walks job schedules and component callbacks in a fixed order, with
 * destruction and a requested scene load at the end. Callbacks may add to these lists while they
 * are in use, so the walks go by index or swap the list out first. DestroyNow does the tearing
 * down for due objects, scene changes and the end of the world alike.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/object_builder.h"
#include "engine/core/template.h"

namespace wm {
namespace {

World* current = nullptr;

/// What the finished jobs held is released only once the list is whole again.
void DropFinished(World::Schedule& schedule) {
    const auto finished = std::ranges::stable_partition(schedule, &detail::Timed::IsRunning);
    // The finished jobs are moved out and live until the closing brace, after the erase. A
    // destructor that schedules something would otherwise push into the vector while it is being
    // erased from.
    const World::Schedule released(std::move_iterator(finished.begin()), std::move_iterator(finished.end()));
    schedule.erase(finished.begin(), finished.end());
}

/// What is scheduled during the walk is reached too; it is up to each job to sit out the frame that began it.
void Run(World::Schedule& schedule) {
    for (std::size_t i = 0; i < schedule.size(); ++i) {  // NOLINT(modernize-loop-convert): it grows meanwhile
        // A reference to the job, not to its list entry: a step that schedules more work may
        // reallocate the vector, but the job stays where it is.
        detail::Timed& timed = *schedule[i];
        if (!timed.IsRunning()) continue;
        try {
            timed.Step();
        } catch (const std::exception& error) {
            // A job that throws counts as finished, so it fails once and not again in every frame.
            timed.done = true;
            Log::Error(error.what());
        }
    }
    DropFinished(schedule);
}

}  // namespace

World::World() : mRoot(new Object("")), mShelf(new Object("")) {
    // `current` still points at the first world after this throw, since no destructor runs for an
    // object whose constructor failed.
    if (current) throw Error("There is a world already");
    current = this;
    mRoot->mActive = true;
}

World::~World() {
    mBusy = true;
    for (Component* component : mRoot->GetAllInChildren<Component>(ESearch::IncludeInactive)) {
        if (component->mCreated) Guarded([&] { component->OnQuit(); });
    }
    DestroyTopLevel(false);
    DestroyTopLevel(true);
    // Jobs go before the root, and `current` is cleared last, so destructors run from here can
    // still call World::Current.
    mRoutines.clear();
    mTweens.clear();
    mDelayedCalls.clear();
    mRoot.reset();
    mShelf.reset();
    current = nullptr;
}

World& World::Current() {
    if (!current) throw Error("There is no world");
    return *current;
}

bool World::Exists() {
    return current != nullptr;
}

void World::Step(float seconds, const Action& dispatchInput) {
    mBusy = true;
    ++mClock.frame;
    mClock.unscaledDelta = seconds;
    // With 0.02 seconds and a scale of 0.5, `now` gains 0.01 and `unscaledNow` 0.02. A scale
    // changed by a callback counts from the next frame.
    mClock.delta = seconds * mClock.scale;
    mClock.unscaledNow += mClock.unscaledDelta;
    mClock.now += mClock.delta;

    RunStarts();
    if (dispatchInput) Guarded(dispatchInput);
    Run(mDelayedCalls);
    RunSteps(&Component::OnFrame);
    Run(mTweens);
    Run(mRoutines);
    RunSteps(&Component::OnLateFrame);
    RunDestruction();
    ServeSceneRequest();
    mBusy = false;
}

void World::NotifyFocus(bool focused) {
    for (Component* component : mRoot->GetAllInChildren<Component>()) {
        Guarded([&] { component->OnFocusChanged(focused); });
    }
}

void World::RunStarts() {
    while (!mStarting.empty()) {
        // OnStart may bring up more components; they go into the fresh list and get the next round
        // of the loop.
        std::vector<Handle<Component>> starting = std::exchange(mStarting, {});
        std::erase(starting, nullptr);
        std::ranges::stable_sort(starting, {}, [](const auto& component) { return component->mOrder; });
        for (Component* component : starting) {
            if (component->mLive && !std::exchange(component->mStarted, true)) Guarded([&] { component->OnStart(); });
        }
    }
}

void World::RunSteps(void (Component::*step)()) {
    RunStarts();
    // The test also assigns: the component's `mStepped` flag goes down as it leaves the list.
    std::erase_if(mStepped,
                  [](Component* component) { return !component || !(component->mStepped = component->mLive); });
    if (!std::exchange(mSteppedInOrder, true)) {
        std::ranges::stable_sort(mStepped, {}, [](const auto& component) { return component->mOrder; });
    }
    // The count is taken beforehand, so components added during the pass wait for the next one.
    for (std::size_t i = 0, count = mStepped.size(); i < count; ++i) {
        Component& component = *mStepped[i];
        if (component.mLive && component.mStarted) Guarded([&] { (component.*step)(); });
    }
    RunStarts();
}

void World::RunDestruction() {
    for (;;) {
        std::vector<Object*> due;
        std::erase_if(mDoomed, [&](const Doomed& doomed) {
            if (doomed.object && !Time::HasPassed(doomed.due)) return false;
            if (doomed.object) due.push_back(doomed.object);
            return true;
        });
        if (due.empty() && mRemoved.empty()) return;

        for (Component* component : std::exchange(mRemoved, {})) {
            if (!component) continue;
            component->End();
            // Has to come between End and the erase, which frees the component.
            DropFinished(mRoutines);
            std::erase_if(component->mObject->mComponents, [&](const auto& held) { return held.get() == component; });
        }
        DestroyNow(due);
    }
}

// Everything is disabled before anything is destroyed, and nothing is freed before the last callback has run.
void World::DestroyNow(const std::vector<Object*>& objects) {
    std::vector<Component*> disabled;
    for (Object* object : objects) {
        object->mDying = true;
        object->MarkActivity(disabled);
    }
    Component::CatchUp(std::move(disabled));

    // From here on nothing below them can be rescued, and whatever a callback still puts there ends as well.
    std::vector<Handle<Object>> dying(objects.begin(), objects.end());
    std::vector<Component*> ending;
    const auto condemn = [&](Object& object) {
        if (!std::exchange(object.mDying, true)) dying.emplace_back(&object);
        for (const auto& component : object.mComponents) {
            if (!component->mEnded) ending.push_back(component.get());
        }
    };
    // The first round only collects, since `ending` starts empty. The second ends what was found
    // and walks the trees again for components that those callbacks added, and so on until a walk
    // finds none left to end.
    do {
        // What was created first goes last: the others may still need it.
        std::ranges::stable_sort(ending, std::greater{}, &Component::mOrder);
        for (Component* component : std::exchange(ending, {})) component->End();
        for (Object* object : objects) object->ForEachInTree(ESearch::IncludeInactive, condemn);
    } while (!ending.empty());

    DropFinished(mRoutines);  // The destructors of a routine's locals may still use its component.
    for (Object* object : dying) {
        if (object) object->Detach();
    }
}

void World::DestroyTopLevel(bool keptToo) {
    // Last callbacks may make new objects. The limit is for one that keeps making its own successor.
    constexpr int kMostRounds = 8;
    for (int round = 0; round < kMostRounds; ++round) {
        std::vector<Object*> objects = mRoot->Children();
        if (!keptToo) std::erase_if(objects, [](const Object* object) { return object->mKept; });
        if (objects.empty()) return;
        DestroyNow(objects);
    }
}

void World::LoadScene(const std::string& name) {
    const auto file = Resources::Load<Template>("Scenes/" + name);
    if (!file) throw Error("There is no scene named '" + name + "'");
    // Built on the shelf before the old scene is touched, so a missing or broken file throws while
    // the current scene is still whole.
    Object& scene = ObjectBuilder::Build(file->Expand(), *mShelf);

    const bool wasBusy = std::exchange(mBusy, true);
    DestroyTopLevel(false);
    mSceneName = name;
    std::vector<Component*> components;
    for (Object* object : scene.Children()) {
        object->MoveUnder(*mRoot);
        object->MarkActivity(components);
    }
    scene.Detach();
    // Runs once all top-level objects are under the root, so the first callbacks already find the
    // whole scene there.
    Component::CatchUp(std::move(components));
    Guarded([&] { mSceneLoaded.Invoke(name); });
    RunStarts();
    RunDestruction();
    Resources::ReleaseUnused();
    mBusy = wasBusy;
}

void World::ServeSceneRequest() {
    // Taken out first, so a request made during this load is kept for a later frame.
    const std::optional<SceneRequest> request = std::exchange(mSceneRequest, std::nullopt);
    if (!request) return;
    try {
        LoadScene(request->name);
    } catch (const std::exception& error) {
        Log::Error(error.what());
        Guarded([&] { mSceneRefused.Invoke(error.what()); });
    }
    // Reached after a refused load too, so nobody waits forever.
    for (const Promise<>& promise : request->waiting) promise.SetValue();
}

}  // namespace wm
