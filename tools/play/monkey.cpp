/*
 * Plays at random but with a bias: each move draws a kind of input, and most inputs aim at
 * something that a press would really reach. Targets are grouped by the part of their name before
 * the underscore, and a group loses weight the more often it has been aimed at. Leaving a scene
 * uses the same moves, with a flag that turns the weights towards the exits. All choices come from
 * one generator, so the number and order of draws decide every later move; an added draw changes
 * the whole run of a seed.
 */
#include "tools/play/monkey.h"

#include <algorithm>
#include <set>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/pointer_events.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/stage/box_collider.h"

namespace wm {
namespace {

constexpr int kMostMovesToLeave = 3000;

/// What ends a scene: avoided while it stays, sought while it leaves.
const std::set<std::string> kExits = {"PlayButton", "OpenMenu", "LeaveLevel", "QuitLevel", "ReplayIntro"};
/// What leads towards those.
const std::set<std::string> kWaysOut = {"MapTab", "LevelIcon", "BackButton", "Start"};

/// A grid of tiles or a row of levels would otherwise take most of the taps.
std::string KindOf(const Object& object) {
    // "LevelIcon_12" gives "LevelIcon". Without an underscore `find` returns `npos`, and the whole
    // name is kept.
    const std::string& name = object.Name();
    return name.substr(0, name.find('_'));
}

// A canvas element must itself be what the press hits, so one that is covered fails. An object of
// the world, which has no layout, only needs a point with no canvas over it.
bool IsReachable(const Object& object, Vec2 point) {
    if (!Rect{{}, Screen::Size()}.Contains(point)) return false;
    return object.Layout() ? PressTargetAt(point) == &object : !IsOverCanvas(point);
}

}  // namespace

void Monkey::Move() {
    // The bounds add up: 58 in 100 are taps on a target, 6 taps anywhere, 3 double taps, 23 drags,
    // 2 turns of the wheel, 7 keys and 1 a new window size.
    const int kind = Below(100);
    if (kind < 58) {
        mGame.Tap(PickTarget());
    } else if (kind < 64) {
        mGame.Tap(Anywhere());
    } else if (kind < 67) {
        // Picked once, so that both taps land on the same point even if the first one changes what
        // is there.
        const Vec2 twice = PickTarget();
        mGame.Tap(twice);
        mGame.Tap(twice);
    } else if (kind < 90) {
        DragSomething();
    } else if (kind < 92) {
        mGame.MoveTo(PickTarget(), 1);
        // From -10 to 10 notches, zero included.
        Input::Inject::Wheel(Vec2(0, Below(21) - 10));
    } else if (kind < 99) {
        UseKeyboard();
    } else {
        ResizeWindow();
    }
    mGame.Frames(OneIn(12) ? Below(90) : Below(10));
}

void Monkey::Leave() {
    const std::string scene = Scenes::ActiveName();  // NOLINT(performance-unnecessary-copy-initialization): it changes
    mIsLeaving = true;
    for (int moves = 0; Scenes::ActiveName() == scene; ++moves) {
        // Reached after 3000 full moves, numbered 0 to 2999, that left the scene unchanged.
        if (moves == kMostMovesToLeave) {
            throw Error(
                Format("No input leaves the scene {0}, which shows: {1}", scene, Join(Driver::ShownTexts(), " | ")));
        }
        Move();
    }
    mIsLeaving = false;
}

Vec2 Monkey::Anywhere() {
    // Drawn in a statement of its own because C++ leaves the order of evaluating arguments open,
    // and the order of the two draws must be fixed for a seed to repeat.
    const int x = Below(Screen::Width());
    return Vec2(x, Below(Screen::Height()));
}

Vec2 Monkey::PickTarget(bool inWorldOnly) {
    std::map<std::string, std::vector<const Object*>> kinds;
    Object& root = World::Current().Root();
    const auto offer = [&](const Object& object) { kinds[KindOf(object)].push_back(&object); };
    for (const BoxCollider* collider : root.GetAllInChildren<BoxCollider>()) offer(collider->GetObject());
    // Handlers are found by interface, and the cast to a reference throws if one is not a
    // component.
    for (const IPointerHandler* handler : root.GetAllInChildren<IPointerHandler>()) {
        if (!inWorldOnly) offer(dynamic_cast<const Component&>(*handler).GetObject());
    }

    // Asking what a press would reach is dear, so things are drawn until one of them is reachable.
    while (!kinds.empty()) {
        // In the order of the map, so that the index drawn from the weights is also the position
        // of the kind.
        std::vector<double> weights;
        for (const auto& [kind, objects] : kinds) weights.push_back(WeightOf(kind));
        const auto drawn =
            std::next(kinds.begin(), std::discrete_distribution(weights.begin(), weights.end())(mRandom));
        std::ranges::shuffle(drawn->second, mRandom);
        for (const Object* object : drawn->second) {
            const Vec2 point = Driver::ScreenPointOf(*object);
            if (!IsReachable(*object, point)) continue;
            // Counts only targets that were reachable, which is what lowers the weight of their
            // kind next time.
            ++mAimed[drawn->first];
            return point;
        }
        // Nothing of this kind can be reached now. Dropping it makes the loop end after at most
        // one pass per kind.
        kinds.erase(drawn);
    }
    // A search of the world alone falls back to one over everything, which in turn falls back to
    // any point.
    return inWorldOnly ? PickTarget() : Anywhere();
}

// A kind aimed at three times weighs 1 / sqrt(1 + 3) = 0.5, and an exit with the same count 0.05.
// While leaving, exits and the ways to them weigh 10 however often they were used.
double Monkey::WeightOf(const std::string& kind) const {
    const bool isExit = kExits.contains(kind);
    if (mIsLeaving && (isExit || kWaysOut.contains(kind))) return 10;
    const auto aimed = mAimed.find(kind);
    return (isExit ? 0.1 : 1) / std::sqrt(1 + (aimed == mAimed.end() ? 0 : aimed->second));
}

Vec2 Monkey::PickDropPoint() {
    // The map is long, and the levels that are open may all be at its left end.
    if (mIsLeaving && Scenes::ActiveName() == "Menu") return {Screen::Width() - 1, Below(Screen::Height())};
    if (OneIn(5)) {
        // If the icon is not shown, the choice falls through to the general one below.
        if (const Object* icon = Object::Find(OneIn(2) ? "SellIcon" : "FreezeIcon"))
            return Driver::ScreenPointOf(*icon);
    }
    return OneIn(5) || Scenes::ActiveName() != "Game" ? Anywhere() : PickTarget(true);
}

void Monkey::DragSomething() {
    mGame.Press(PickTarget(Scenes::ActiveName() == "Game" && !OneIn(8)));
    mGame.MoveTo(Anywhere(), 1);  // Some places to drop on show only during a drag.
    if (OneIn(15)) UseKeyboard();
    if (OneIn(40)) ResizeWindow();
    // Chosen only now, after the drag has begun and the window may have been resized, so it fits
    // the present screen.
    const Vec2 to = PickDropPoint();
    mGame.MoveTo(to, 1 + Below(OneIn(5) ? 30 : 6));
    // One drag in twelve ends with the pointer lost instead of released.
    OneIn(12) ? Input::Inject::PointerLost() : mGame.Release();
}

void Monkey::UseKeyboard() {
    const std::vector<std::string> texts = {
        "a", "Zoë", " ", "野", "🦉", "<size=99>", "{0}", "\xff", std::string(40, 'W')};
    if (Input::TextEntry() || OneIn(4)) {
        if (!OneIn(3)) return mGame.Type(At(texts, Below(Count(texts))));
        // Draws from 1 up to and including `SelectAll`, so the enum's value 0 is not sent.
        return mGame.PressKey(static_cast<EKey>(1 + Below(static_cast<int>(EKey::SelectAll))));
    }
    mGame.PressKey(EKey::Back);
}

void Monkey::ResizeWindow() {
    const std::vector<glm::ivec2> sizes = {{1280, 720}, {1024, 768}, {1680, 720}, {2560, 1440},
                                           {480, 270},  {600, 900},  {1900, 400}};
    const glm::ivec2 size = At(sizes, Below(Count(sizes)));
    mGame.Resize(size.x, size.y);
}

}  // namespace wm
