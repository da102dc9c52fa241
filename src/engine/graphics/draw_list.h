#pragma once

#include <array>
#include <vector>

#include "engine/base/math.h"
#include "engine/graphics/sprite.h"

namespace wm {

enum class EBlend { Normal, Additive };

/// How a picture is put on the screen.
struct Paint {
    Color tint;
    EBlend blend = EBlend::Normal;
    bool grey = false;  ///< Takes the colour out of the picture and the tint.

    bool operator==(const Paint&) const = default;
};

/// One frame as plain data, back to front, in device pixels with the origin at the bottom left. Building one touches
/// no device, and two lists are equal when they would give the same picture, so an unchanged frame need not be drawn.
///
/// Texture coordinates run from (0, 0) at the bottom left to (1, 1). A null texture is plain white. Whatever is
/// transparent or outside the clip is dropped as it is added, and what fills the target opaquely drops all behind it.
class DrawList {
public:
    static constexpr Rect kWholeTexture{{0, 0}, {1, 1}};

    struct Vertex {
        Vec2 position;
        Vec2 uv;
        bool operator==(const Vertex&) const = default;
    };

    struct Quad {
        std::array<Vertex, 4> corners;  ///< In order around it.
        Asset<Texture> texture;
        std::uint32_t revision = 0;
        float magnification = 1;  ///< Device pixels to a pixel of the texture.
        Paint paint;
        Rect clip;

        bool IsOpaque() const;
        bool operator==(const Quad&) const = default;
    };

    DrawList() = default;
    explicit DrawList(Vec2 size) { Reset(size); }

    /// Empties the list for a target of that size, keeping its memory.
    void Reset(Vec2 size);

    /// The clip of what is added from now on; at first the whole target.
    const Rect& Clip() const { return mClip; }
    void SetClip(const Rect& clip) { mClip = clip.Intersection({{}, mSize}); }

    /// Shows the `uv` part of a texture in `rect`, which `toDevice` places. Beyond 0 to 1 the texture repeats.
    void AddRect(const Asset<Texture>& texture, const Affine& toDevice, const Rect& rect, const Paint& paint = {},
                 const Rect& uv = kWholeTexture);
    /// Fills `rect` with a nine-slice sprite. The borders are multiplied by `borderScale`, and shrink further where
    /// they don't fit.
    void AddSliced(const Sprite& sprite, const Affine& toDevice, const Rect& rect, const Paint& paint = {},
                   float borderScale = 1);
    void AddTriangle(const Asset<Texture>& texture, const std::array<Vertex, 3>& corners, const Paint& paint = {});

    Vec2 Size() const { return mSize; }
    const std::vector<Quad>& Quads() const { return mQuads; }
    bool operator==(const DrawList&) const = default;

    Color background{0, 0, 0, 1};

private:
    void AddPiece(const Asset<Texture>& texture, const Affine& toDevice, const Rect& rect, const Paint& paint,
                  const Rect& uv, float magnification);
    void Add(const Asset<Texture>& texture, const std::array<Vertex, 4>& corners, const Paint& paint,
             float magnification);

    Vec2 mSize;
    Rect mClip;
    std::vector<Quad> mQuads;
};

}  // namespace wm
