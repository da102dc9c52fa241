#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ease.h"
#include "engine/core/field.h"
#include "engine/graphics/sprite.h"

namespace wm {

/// The key frames of one property of one object.
struct AnimationTrack {
    /// Up to four numbers, or a picture.
    struct Value {
        std::array<float, 4> numbers{};
        Asset<Sprite> sprite;
    };

    struct Key {
        float time = 0;
        EEase ease = EEase::InOutSine;  ///< Of the way to this key.
        Value value;
    };

    /// How one kind of property is written in a file, read from an object and set on it.
    struct Property;

    Value Current() const;
    /// Before its first key a track comes from `start`.
    void Apply(float time, const Value& start) const;

    Handle<Object> target;
    const Property* property = nullptr;
    std::shared_ptr<const std::vector<Key>> keys;
};

/// A named set of tracks that play together. docs/components.md shows how it is written.
struct AnimationClip {
    std::string name;
    bool loop = false;
    float length = 0;
    std::vector<AnimationTrack> tracks;
};

template <>
struct Field<std::vector<AnimationClip>> {
    static void Read(std::vector<AnimationClip>& clips, const DataNode& node, Object& owner);
    static void Copy(const std::vector<AnimationClip>& from, std::vector<AnimationClip>& to, const CloneMap& clones);
};

}  // namespace wm
