#pragma once

#include <string>

#include "engine/base/math.h"
#include "engine/graphics/texture.h"

namespace wm {

/// A texture with what a layout needs to know of it. Lengths are in design pixels. A loaded sprite takes its facts
/// from Pictures.yaml, and its pixels stay in the file until it is first drawn.
struct Sprite {
    /// The margins of a nine-slice picture, which keep their size while the middle stretches.
    struct Border {
        float left = 0, bottom = 0, right = 0, top = 0;
        bool operator==(const Border&) const = default;
    };

    static constexpr std::string_view kExtensions[] = {".webp"};
    static Asset<Sprite> Load(const ResourceFile& file);
    /// The whole texture, one design pixel to each of its own, turning about its centre.
    static Asset<Sprite> Of(Asset<Texture> texture);

    /// The picture's rectangle with the pivot at the origin.
    Rect Bounds() const { return {-pivot * size, (Vec2(1) - pivot) * size}; }
    bool HasBorder() const { return border != Border{}; }

    std::string name;  ///< The last piece of the path.
    Asset<Texture> texture;
    Vec2 size;
    Vec2 pivot{0.5f, 0.5f};  ///< 0 to 1 from the bottom left.
    Border border;
};

}  // namespace wm
