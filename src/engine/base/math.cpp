/*
 * Reads colours from text and does the less simple work of plane maps: building, bounding, hit
 * testing and inverting them. Covers rests on Inverse, which marks a flattened plane by an
 * all-zero result.
 */
#include "engine/base/math.h"

#include <array>
#include <charconv>
#include <utility>

#include "engine/base/text.h"

namespace wm {
namespace {

constexpr std::pair<std::string_view, std::string_view> kNamedColors[] = {
    {"black", "#000"},   {"white", "#fff"},     {"clear", "#0000"},    {"grey", "#808080"},  {"gray", "#808080"},
    {"red", "#f00"},     {"green", "#0f0"},     {"blue", "#00f"},      {"yellow", "#ff0"},   {"cyan", "#0ff"},
    {"magenta", "#f0f"}, {"orange", "#ff8000"}, {"purple", "#a020f0"}, {"brown", "#a52a2a"},
};

}  // namespace

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#')) {
        const std::string name = ToLower(text);
        for (const auto& [known, hex] : kNamedColors) {
            // Every value in the table starts with '#', so this goes only one level deep.
            if (known == name) return Parse(hex);
        }
        return std::nullopt;
    }
    text.remove_prefix(1);
    // Five or more digits are read in pairs, so a length of 5 or 7 matches neither test below and
    // is refused, as is a lone "#".
    const std::size_t width = text.size() > 4 ? 2 : 1;
    if (text.size() != 3 * width && text.size() != 4 * width) return std::nullopt;

    std::array<float, 4> channels = {1, 1, 1, 1};
    for (std::size_t i = 0; i * width < text.size(); ++i) {
        const char* const digits = text.data() + i * width;
        unsigned value = 0;
        if (std::from_chars(digits, digits + width, value, 16).ptr != digits + width) return std::nullopt;
        // Each width is divided by its own largest value, so "f" and "ff" both give 1. "#f80"
        // becomes 1, 0.533, 0 and keeps the alpha of 1.
        channels[i] = static_cast<float>(value) / (width == 2 ? 255.0f : 15.0f);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

Affine Affine::From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float cos = std::cos(degrees * kDegreesToRadians);
    const float sin = std::sin(degrees * kDegreesToRadians);
    return {Vec2(cos, sin) * scale.x, Vec2(-sin, cos) * scale.y, position};
}

Rect Affine::Bounds(const Rect& rect) const {
    // Absolute values keep the size positive when the map turns or mirrors. A 4 by 2 rectangle
    // turned by 90 degrees gets 2 by 4.
    const Vec2 size(std::abs(x.x) * rect.Width() + std::abs(y.x) * rect.Height(),
                    std::abs(x.y) * rect.Width() + std::abs(y.y) * rect.Height());
    return Rect::Around(Point(rect.Center()), size);
}

bool Affine::Covers(const Rect& rect, Vec2 point) const {
    const Affine inverse = Inverse();
    // Without the first test a flattened map would send every point to zero, and a rectangle
    // around the origin would seem to hold them all.
    return inverse.x != Vec2{} && !rect.IsEmpty() && rect.Contains(inverse.Point(point));
}

Affine Affine::Inverse() const {
    const float determinant = x.x * y.y - x.y * y.x;
    // Very small scales count as flat too: 1e-11 both ways gives 1e-22.
    if (std::abs(determinant) < 1e-20f) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(y.y, -x.y) / determinant, Vec2(-y.x, x.x) / determinant, {}};
    // Vector uses only the two axes, so it can be called before the origin is set.
    inverse.origin = -inverse.Vector(origin);
    return inverse;
}

}  // namespace wm
