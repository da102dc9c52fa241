/*
 * Reads animation clips from data nodes and applies their tracks to objects. `kProperties` maps
 * each property name to functions that read, get and set it, with `Value` as the common form
 * between them. `ReadTrack` resolves the target and the table row once, at load; after that
 * `Apply` finds the keys around a time, blends them and calls the row's setter. Copied clips share
 * their keys and differ only in their targets.
 */
#include "engine/stage/animation_clip.h"

#include <algorithm>
#include <bit>

#include "engine/base/text.h"
#include "engine/canvas/canvas_group.h"
#include "engine/canvas/image.h"
#include "engine/stage/sprite_renderer.h"

namespace wm {

struct AnimationTrack::Property {
    std::string_view name;
    Value (*read)(const DataNode& node, Object& owner);
    /// None when the object lacks the property.
    std::optional<Value> (*get)(Object& object);
    // May assume that the object has the property, as the color, alpha, sprite and size setters do
    // without a check. Call `get` first, as `Apply` does.
    void (*set)(Object& object, const Value& value);
    // Holds each key's value until the next key instead of blending, for values with nothing in
    // between, such as a sprite or an on/off switch.
    bool stepped = false;
};

namespace {

using Value = AnimationTrack::Value;
using Property = AnimationTrack::Property;

Value Boxed(float number) {
    return {{number}};
}
Value Boxed(Vec2 v) {
    return {{v.x, v.y}};
}
// This order has to match the layout of Color in memory, because the color setter turns the array
// back with std::bit_cast.
Value Boxed(Color c) {
    return {{c.r, c.g, c.b, c.a}};
}
Value Boxed(Asset<Sprite> sprite) {
    return {{}, std::move(sprite)};
}
Vec2 AsVec2(const Value& value) {
    return {value.numbers[0], value.numbers[1]};
}

// Parses through the same `Field<T>` reader that serves T elsewhere, then boxes the result. A bool
// becomes 1 or 0, which the "active" setter compares with 0.
template <class T>
Value Read(const DataNode& node, Object& owner) {
    T value{};
    Field<T>::Read(value, node, owner);
    return Boxed(value);
}

// With a layout the place is the anchored position, otherwise the local one. `SetPlace` makes the
// same choice, so a value that was read can be written back.
Vec2 PlaceOf(Object& object) {
    return object.Layout() ? object.Layout()->AnchoredPosition() : Vec2(object.LocalPosition());
}

void SetPlace(Object& object, Vec2 place) {
    object.Layout() ? object.Layout()->SetAnchoredPosition(place) : object.SetLocalPosition(place);
}

Color* ColorOf(Object& object) {
    auto* drawable = object.Get<Drawable>();
    return drawable ? &drawable->m_Color : nullptr;
}

// A CanvasGroup wins over a Drawable on the same object, so "alpha" then fades the group and
// leaves the drawable's color alone.
float* AlphaOf(Object& object) {
    if (auto* group = object.Get<CanvasGroup>()) return &group->m_Alpha;
    Color* color = ColorOf(object);
    return color ? &color->a : nullptr;
}

Asset<Sprite>* SpriteOf(Object& object) {
    if (auto* renderer = object.Get<SpriteRenderer>()) return &renderer->m_Sprite;
    auto* image = object.Get<Image>();
    return image ? &image->m_Sprite : nullptr;
}

/// The value of a field that `kFind` looks up on the object.
template <auto kFind>
std::optional<Value> Get(Object& object) {
    const auto* field = kFind(object);
    return field ? std::optional(Boxed(*field)) : std::nullopt;
}

// Tracks keep pointers to these rows, which stay valid because the table has static storage. "x"
// and "y" each write the other coordinate back as it currently is, so separate tracks can move
// both at once.
constexpr Property kProperties[] = {
    {"position", Read<Vec2>, [](Object& o) { return std::optional(Boxed(PlaceOf(o))); },
     [](Object& o, const Value& v) { SetPlace(o, AsVec2(v)); }},
    {"x", Read<float>, [](Object& o) { return std::optional(Boxed(PlaceOf(o).x)); },
     [](Object& o, const Value& v) { SetPlace(o, Vec2(v.numbers[0], PlaceOf(o).y)); }},
    {"y", Read<float>, [](Object& o) { return std::optional(Boxed(PlaceOf(o).y)); },
     [](Object& o, const Value& v) { SetPlace(o, Vec2(PlaceOf(o).x, v.numbers[0])); }},
    {"scale", Read<Vec2>, [](Object& o) { return std::optional(Boxed(Vec2(o.LocalScale()))); },
     [](Object& o, const Value& v) { o.SetLocalScale(Vec3(AsVec2(v), o.LocalScale().z)); }},
    {"rotation", Read<float>, [](Object& o) { return std::optional(Boxed(o.LocalRotation())); },
     [](Object& o, const Value& v) { o.SetLocalRotation(v.numbers[0]); }},
    {"size", Read<Vec2>, [](Object& o) { return o.Layout() ? std::optional(Boxed(o.Layout()->Size())) : std::nullopt; },
     [](Object& o, const Value& v) { o.Layout()->SetSize(AsVec2(v)); }},
    {"color", Read<Color>, Get<ColorOf>,
     [](Object& o, const Value& v) { *ColorOf(o) = std::bit_cast<Color>(v.numbers); }},
    {"alpha", Read<float>, Get<AlphaOf>, [](Object& o, const Value& v) { *AlphaOf(o) = v.numbers[0]; }},
    {"sprite", Read<Asset<Sprite>>, Get<SpriteOf>, [](Object& o, const Value& v) { *SpriteOf(o) = v.sprite; }, true},
    {"active", Read<bool>, [](Object& o) { return std::optional(Boxed(o.IsActiveSelf())); },
     [](Object& o, const Value& v) { o.SetActive(v.numbers[0] != 0); }, true},
    {"sibling", Read<float>, [](Object& o) { return std::optional(Boxed(static_cast<float>(o.SiblingIndex()))); },
     [](Object& o, const Value& v) { o.SetSiblingIndex(static_cast<int>(v.numbers[0])); }, true},
};

// The key holds a time and perhaps an ease: "0.5 InOutSine" splits into two words, while "0.5"
// alone takes the default ease of `Key`. A third word is an error. The return dereferences both
// results, so it relies on `Fail` not returning.
AnimationTrack::Key ReadKey(const DataNode& entry, const Property& property, Object& owner) {
    const std::vector<std::string> words = Split(entry.key, " ");
    const auto time = ParseNumber<float>(words.front());
    const auto ease = words.size() > 1 ? ParseEnum<EEase>(words[1]) : AnimationTrack::Key{}.ease;
    if (!time || !ease || words.size() > 2) entry.Fail("'" + entry.key + "' is not a time with an optional ease");
    return {*time, *ease, property.read(entry, owner)};
}

AnimationTrack ReadTrack(const DataNode& node, Object& owner) {
    // The last dot separates the property, so the path may contain dots itself: "a.b.x" is
    // property "x" of "a.b". Without a dot the property belongs to the owner, written as the
    // reference ".".
    const std::size_t dot = node.key.rfind('.');
    const bool own = dot == std::string::npos;
    const std::string name = own ? node.key : node.key.substr(dot + 1);
    const Property* property = std::ranges::find(kProperties, name, &Property::name);
    if (property == std::end(kProperties)) node.Fail("unknown property '" + name + "'");

    // Carries the node's file and line along with the bare path.
    const DataNode reference{
        DataNode::EKind::Text, node.key, own ? "." : node.key.substr(0, dot), {}, node.file, node.line};
    Object* target = ResolveReference(reference, owner);
    // Catches at load a property that the object lacks, such as "size" without a layout; `Apply`
    // would skip it silently.
    if (!target || !property->get(*target)) node.Fail("'" + reference.text + "' has no " + name);

    std::vector<AnimationTrack::Key> keys;
    for (const DataNode& entry : node.Entries()) keys.push_back(ReadKey(entry, *property, owner));
    // `Apply` searches by halves and needs the order, and the clip's length needs a last key.
    // Equal times pass and make a jump: the way leads to the first of the two and goes on from the
    // second.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, &AnimationTrack::Key::time)) {
        node.Fail("'" + node.key + "' needs keys in order of time");
    }
    return {target, property, std::make_shared<const std::vector<AnimationTrack::Key>>(std::move(keys))};
}

}  // namespace

Value AnimationTrack::Current() const {
    return target ? property->get(*target).value_or(Value{}) : Value{};
}

// With keys 10 at time 1 and 20 at time 3, both InOutSine, and a start of 0: time 0.5 is halfway
// from the start and gives 5, time 2 gives 15, and from time 3 on it stays 20.
void AnimationTrack::Apply(float time, const Value& start) const {
    // Checked on every call, since the target or its component may have gone after loading.
    if (!target || !property->get(*target)) return;
    const auto next = std::ranges::upper_bound(*keys, time, {}, &Key::time);
    // A copy, because the blend below writes into it and the keys are shared. Before the first key
    // it stands for a key at time 0 that holds `start`.
    Key from = next == keys->begin() ? Key{.value = start} : next[-1];
    if (next != keys->end() && !property->stepped) {
        const float eased = Eased(next->ease, Progress(time - from.time, next->time - from.time));
        // Blends all four numbers whatever the property; those it does not use are 0 on both sides
        // and stay 0.
        for (std::size_t i = 0; i < from.value.numbers.size(); ++i) {
            from.value.numbers[i] = LerpUnclamped(from.value.numbers[i], next->value.numbers[i], eased);
        }
    }
    property->set(*target, from.value);
}

void Field<std::vector<AnimationClip>>::Read(std::vector<AnimationClip>& clips, const DataNode& node, Object& owner) {
    for (const DataNode& description : node.Entries()) {
        AnimationClip& clip = clips.emplace_back();
        clip.name = description.key;
        for (const DataNode& entry : description.Entries()) {
            if (entry.key == "loop") {
                clip.loop = entry.Flag();
            } else {
                clip.tracks.push_back(ReadTrack(entry, owner));
                // The clip lasts as long as its longest track: last keys at 0.5 and 2 give 2.
                // Without tracks it stays 0.
                clip.length = std::max(clip.length, clip.tracks.back().keys->back().time);
            }
        }
    }
}

void Field<std::vector<AnimationClip>>::Copy(const std::vector<AnimationClip>& from, std::vector<AnimationClip>& to,
                                             const CloneMap& clones) {
    to = from;
    for (AnimationClip& clip : to) {
        // The assignment left the targets on the source's objects; this moves them over to the
        // clones, while the keys stay shared.
        for (AnimationTrack& track : clip.tracks) track.target = clones.Map(track.target.Get());
    }
}

}  // namespace wm
