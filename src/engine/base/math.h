#pragma once

#include <algorithm>
#include <cmath>
#include <optional>
#include <string_view>

#define GLM_FORCE_CTOR_INIT
#include <glm/vec2.hpp>
#include <glm/vec3.hpp>

/// The engine's geometry. x runs right and y up, on the screen as in the world; a smaller z is nearer.
namespace wm {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;

constexpr float kPi = 3.14159265358979f;
constexpr float kDegreesToRadians = kPi / 180;

inline float Length(Vec2 v) {
    return std::sqrt(v.x * v.x + v.y * v.y);
}
inline float Length(Vec3 v) {
    return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

/// The direction of `v`; zero for a zero vector.
template <class Vector>
Vector Normalized(Vector v) {
    const float length = Length(v);
    return length > 1e-5f ? v / length : Vector{};
}

constexpr float Clamp01(float value) {
    return value > 0 ? std::min(value, 1.0f) : 0.0f;
}

/// From `from` at 0 to `to` at 1, and beyond both.
template <class T>
T LerpUnclamped(T from, T to, float t) {
    return from + (to - from) * t;
}
template <class T>
T Lerp(T from, T to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// How much of a span is behind us, 0 to 1. An empty span is over at once.
constexpr float Progress(float done, float span) {
    return span > 0 ? Clamp01(done / span) : 1.0f;
}

/// Straight (not premultiplied) red, green, blue and alpha, 0 to 1. White unless told otherwise.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    /// Reads "#rgb", "#rgba", "#rrggbb", "#rrggbbaa" or a common English colour name.
    static std::optional<Color> Parse(std::string_view text);

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
    constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
    constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
    constexpr Color operator*(float k) const { return {r * k, g * k, b * k, a * k}; }
    bool operator==(const Color&) const = default;
};

/// An upright rectangle between its bottom-left and top-right corners.
struct Rect {
    Vec2 min;
    Vec2 max;

    static Rect Around(Vec2 center, Vec2 size) { return {center - size * 0.5f, center + size * 0.5f}; }

    float Width() const { return max.x - min.x; }
    float Height() const { return max.y - min.y; }
    Vec2 Size() const { return max - min; }
    Vec2 Center() const { return (min + max) * 0.5f; }
    bool IsEmpty() const { return max.x <= min.x || max.y <= min.y; }
    bool Contains(Vec2 p) const { return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y; }
    bool Overlaps(const Rect& other) const { return !Intersection(other).IsEmpty(); }
    Rect Intersection(const Rect& o) const {
        return {{std::max(min.x, o.min.x), std::max(min.y, o.min.y)},
                {std::min(max.x, o.max.x), std::min(max.y, o.max.y)}};
    }
    bool operator==(const Rect&) const = default;
};

/// A map of the plane: where the two unit steps and the origin end up.
struct Affine {
    Vec2 x{1, 0};
    Vec2 y{0, 1};
    Vec2 origin;

    /// Scales, then turns counter-clockwise, then moves.
    static Affine From(Vec2 position, float degrees, Vec2 scale);

    Vec2 Vector(Vec2 v) const { return x * v.x + y * v.y; }
    Vec2 Point(Vec2 p) const { return Vector(p) + origin; }
    /// The upright rectangle around the mapped one.
    Rect Bounds(const Rect& rect) const;
    /// Whether the mapped rectangle holds a point. One that was flattened holds none.
    bool Covers(const Rect& rect, Vec2 point) const;
    /// The map back. A map that flattens the plane has none: the result then sends everything to zero.
    Affine Inverse() const;
    /// `inner` first, then this.
    Affine operator*(const Affine& inner) const { return {Vector(inner.x), Vector(inner.y), Point(inner.origin)}; }
    bool operator==(const Affine&) const = default;
};

}  // namespace wm
