#include "tools/driver/driver.h"

#include <cstdlib>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/control.h"
#include "engine/canvas/label.h"
#include "engine/core/scenes.h"
#include "engine/core/world.h"
#include "engine/input/screen.h"
#include "engine/stage/box_collider.h"
#include "engine/stage/stage.h"
#include "engine/text/fonts.h"

namespace wm {
namespace {

[[noreturn]] void GiveUp(std::string_view problem) {
    throw Error(Format("{0}. The scene is {1} and shows: {2}", problem, Scenes::ActiveName(),
                       Join(Driver::ShownTexts(), " | ")));
}

std::vector<Label*> ShownLabels() {
    std::vector<Label*> labels = World::Current().Root().GetAllInChildren<Label>();
    std::erase_if(labels, [](const Label* label) { return !label->IsEnabled(); });
    return labels;
}

/// Whether a press at the point would reach the object, and the object would answer.
bool IsReachable(const Object& object, Vec2 point) {
    if (!Rect{{}, Screen::Size()}.Contains(point)) return false;
    if (!object.Layout()) {
        const BoxCollider* collider = object.Get<BoxCollider>();
        return !IsOverCanvas(point) && (!collider || BoxCollider::Pick(point) == collider);
    }
    const std::vector<Object*> hits = CanvasHitsAt(point);
    const Control* control = object.Get<Control>();
    return !hits.empty() && hits.front()->IsWithin(object) && (!control || control->IsUsable());
}

const char* FaultOf(const Label& label, const DrawScope& scope) {
    const Object& object = label.GetObject();
    const Rect screen{{}, Screen::Size()};
    const Affine toScreen = scope.view * object.LocalToWorld();
    const float unit = scope.canvas && object.Layout() ? 1 : 1 / kPixelsPerUnit;
    const Rect lines = (toScreen * Affine::From({}, 0, Vec2(unit))).Bounds(label.Block().Bounds());
    const bool isInView = scope.clip.Contains(lines.Center()) || scope.clip.Overlaps(lines);
    if (!isInView || scope.tint.a * label.m_Color.a <= 0 || label.m_Literal) return nullptr;

    if (label.m_Text.empty()) return "is empty";
    if (label.m_Text.find("{0}") != std::string::npos) return "has a gap";
    if (!Fonts::MissingCharacters(label.m_Text).empty()) return "lacks a letter";
    const bool scrolls = scope.clip != screen;
    return scrolls || lines.Intersection(screen) == lines ? nullptr : "runs off the screen";
}

}  // namespace

Aim::Aim(const Object& object) : point(Driver::ScreenPointOf(object)) {}

Object& Driver::Root() {
    return World::Current().Root();
}

void Driver::Frames(int count) {
    if (!mApplication) throw Error("The game is not running");
    for (int i = 0; i < count; ++i) {
        const long long before = Time::FrameCount();
        mApplication->Step();
        // Its clock stands still from then on, so no wait would ever time out.
        if (Time::FrameCount() == before) throw Error("The game has quit");
        if (AfterFrame) AfterFrame();
    }
}

void Driver::Wait(float seconds) {
    for (const double end = Time::UnscaledNow() + seconds; Time::UnscaledNow() + Time::kSlack < end;) Frames();
}

void Driver::WaitUntil(const std::function<bool()>& condition, std::string_view what, float timeout) {
    for (const double end = Time::UnscaledNow() + timeout; !condition(); Frames()) {
        if (Time::UnscaledNow() > end) GiveUp(Format("Waited {0} s in vain for {1}", timeout, what));
    }
}

Object& Driver::WaitFor(const std::string& name, float timeout) {
    WaitUntil([&] { return IsShown(name); }, name, timeout);
    return Find(name);
}

void Driver::WaitUntilGone(const std::string& name) {
    WaitUntil([&] { return !IsShown(name); }, name + " to go");
}

Vec2 Driver::Resolve(const Aim& aim) {
    return aim.name.empty() ? aim.point : ScreenPointOf(WaitFor(aim.name));
}

void Driver::Press(const Aim& aim) {
    mPointer = Resolve(aim);
    Input::Inject::PointerDown(mPointer);
    Frames();
}

void Driver::MoveTo(const Aim& aim, int frames) {
    const Vec2 to = Resolve(aim);
    for (int left = frames; left > 0; --left) {
        mPointer += (to - mPointer) / static_cast<float>(left);
        Input::Inject::PointerMove(mPointer);
        Frames();
    }
}

void Driver::Release() {
    Input::Inject::PointerUp(mPointer);
    Frames();
}

void Driver::Tap(const Aim& aim) {
    Press(aim);
    Release();
}

void Driver::Drag(const Aim& from, const Aim& to) {
    Press(from);
    MoveTo(to);
    Frames();  // A hand comes to rest before it lets go.
    Release();
}

void Driver::TapWhenReady(const std::string& name, float timeout) {
    constexpr float kStill = 1.5f;  // Pixels a frame: a button that bobs to draw attention is still enough.
    Vec2 point(-1000);
    const auto ready = [&] {
        const Object* object = Object::Find(name);
        const Vec2 before = std::exchange(point, object ? ScreenPointOf(*object) : Vec2(-1000));
        return object && Length(point - before) < kStill && IsReachable(*object, point);
    };
    WaitUntil(ready, name + " to be ready for a tap", timeout);
    Tap(point);
}

void Driver::Type(const std::string& text) {
    Input::Inject::Text(text);
    Frames();
}

void Driver::PressKey(EKey key) {
    Input::Inject::KeyPress(key);
    Frames(2);
}

void Driver::Resize(int width, int height) {
    Screen::SetSize(width, height);
    Frames();
}

Object& Driver::Find(const std::string& name) {
    Object* object = Object::Find(name);
    if (!object) GiveUp("No active object is named " + name);
    return *object;
}

std::string Driver::TextOf(const std::string& name) {
    const Label* label = Find(name).GetInChildren<Label>();
    if (!label) GiveUp(name + " has no label");
    return label->m_Text;
}

std::vector<std::string> Driver::ShownTexts() {
    std::vector<std::string> texts;
    for (const Label* label : ShownLabels()) texts.push_back(label->m_Text);
    return texts;
}

bool Driver::ShowsText(std::string_view part) {
    return std::ranges::any_of(ShownLabels(),
                               [&](const Label* label) { return label->m_Text.find(part) != std::string::npos; });
}

std::vector<std::string> Driver::OverflowingTexts() {
    std::vector<std::string> texts;
    for (const Label* label : ShownLabels()) {
        if (label->Overflows()) texts.push_back(label->GetObject().Path() + ": " + label->m_Text);
    }
    return texts;
}

std::vector<std::string> Driver::FaultyTexts() {
    std::vector<std::string> texts = OverflowingTexts();
    for (const Stage::Entry* entry : Stage::Collect()) {
        const auto* label = dynamic_cast<const Label*>(entry->drawable);
        const char* fault = label ? FaultOf(*label, entry->scope) : nullptr;
        if (fault) texts.push_back(Format("{0} {1}: {2}", label->GetObject().Path(), fault, label->m_Text));
    }
    return texts;
}

Vec2 Driver::ScreenPointOf(const Object& object) {
    const BoxCollider* collider = object.Get<BoxCollider>();
    const Rect bounds = object.Layout() ? object.Layout()->LocalRect() : collider ? collider->LocalBounds() : Rect{};
    return (ViewOf(object) * object.LocalToWorld()).Point(bounds.Center());
}

void Driver::Screenshot(const std::string& file) const {
    mApplication->Screenshot().SavePng(file);
}

void Driver::LeaveScreenshot(const std::string& name) const {
    if (const char* folder = std::getenv("WILDMARCH_SHOTS")) Screenshot(Format("{0}/{1}.png", folder, name));
}

}  // namespace wm
