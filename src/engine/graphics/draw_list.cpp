/*
 * Turns rectangles, nine-slice sprites and triangles into one flat list of four-cornered quads.
 * AddRect and AddSliced cut their area into pieces that each show one stretch of the texture,
 * AddPiece places a piece on the device, and Add, where all paths end, drops what cannot be seen.
 * Add also copies the current clip into the quad, so a later SetClip leaves earlier quads alone.
 */
#include "engine/graphics/draw_list.h"

namespace wm {
namespace {

/// A piece of one side of a rectangle, and the piece of the texture that it shows.
struct Stretch {
    float from, to;
    float uvFrom, uvTo;
};

/// Cuts a stretch wherever its texture starts over.
std::vector<Stretch> Repeats(const Stretch& whole) {
    constexpr float kMostRepeats = 256;
    // A mirrored stretch is turned round so that its texture runs upwards. Its pieces then have
    // `from` beyond `to`, which keeps the picture mirrored.
    if (whole.uvFrom > whole.uvTo) return Repeats({whole.to, whole.from, whole.uvTo, whole.uvFrom});

    const float start = whole.uvFrom - std::floor(whole.uvFrom);
    const float span = whole.uvTo - whole.uvFrom;
    // Written as a negation so that NaN ends here too. A span of zero would divide by zero below,
    // and a huge one would make too many pieces; both get one piece that shows a single texture
    // coordinate.
    if (!(span > 0 && span < kMostRepeats)) return {{whole.from, whole.to, start, start}};

    const auto position = [&](float uv) { return Lerp(whole.from, whole.to, (uv - start) / span); };
    std::vector<Stretch> pieces;
    // From 0 to 100 with texture 0.5 to 2.5, the pieces are 0 to 25 (0.5 to 1), 25 to 75 (0 to 1)
    // and 75 to 100 (0 to 0.5).
    for (int repeat = 0; static_cast<float>(repeat) < start + span; ++repeat) {
        const auto base = static_cast<float>(repeat);
        const float from = std::max(start, base);
        const float to = std::min(start + span, base + 1);
        pieces.push_back({position(from), position(to), from - base, to - base});
    }
    return pieces;
}

/// The border, middle and border of one side of a nine-slice picture that is `length` long there.
std::array<Stretch, 3> Slices(float from, float to, float first, float last, float length, float scale) {
    // From 0 to 100 with borders 10 and 20, length 40 and scale 1, the cuts fall at 10 and 80, and
    // at 0.25 and 0.5 in the texture. The scale moves only the former.
    const float innerFrom = from + first * scale;
    const float innerTo = to - last * scale;
    const float uvFrom = first / length;
    const float uvTo = 1 - last / length;
    return {{{from, innerFrom, 0, uvFrom}, {innerFrom, innerTo, uvFrom, uvTo}, {innerTo, to, uvTo, 1}}};
}

/// Device pixels to a texel, along the axis that needs more.
float Magnification(const Asset<Texture>& texture, const Affine& toDevice, Vec2 size, Vec2 uvSize) {
    if (!texture) return 1;
    // A texture 64 wide, shown whole across 32 units that `toDevice` enlarges four times, gives 32
    // / 64 * 4 = 2.
    const Vec2 perTexel = size / (uvSize * texture->Size());
    return std::max(std::abs(perTexel.x) * Length(toDevice.x), std::abs(perTexel.y) * Length(toDevice.y));
}

/// Whether the corners make a rectangle whose sides run along the axes.
bool IsUpright(const std::array<DrawList::Vertex, 4>& corners) {
    const Vec2 first = corners[0].position, opposite = corners[2].position;
    // The comparison is exact. A rectangle that misses it by rounding, or is turned by a quarter,
    // only loses the shortcut in Add.
    return corners[1].position == Vec2(opposite.x, first.y) && corners[3].position == Vec2(first.x, opposite.y);
}

}  // namespace

bool DrawList::Quad::IsOpaque() const {
    return paint.tint.a >= 1 && paint.blend == EBlend::Normal && (!texture || texture->IsOpaque());
}

void DrawList::Reset(Vec2 size) {
    mSize = size;
    // `background` is left as it was.
    mClip = {{}, size};
    mQuads.clear();
}

void DrawList::AddRect(const Asset<Texture>& texture, const Affine& toDevice, const Rect& rect, const Paint& paint,
                       const Rect& uv) {
    const float magnification = Magnification(texture, toDevice, rect.Size(), uv.Size());
    if (kWholeTexture.Contains(uv.min) && kWholeTexture.Contains(uv.max)) {
        AddPiece(texture, toDevice, rect, paint, uv, magnification);
        return;
    }
    const std::vector<Stretch> columns = Repeats({rect.min.x, rect.max.x, uv.min.x, uv.max.x});
    for (const Stretch& y : Repeats({rect.min.y, rect.max.y, uv.min.y, uv.max.y})) {
        for (const Stretch& x : columns) {
            AddPiece(texture, toDevice, {{x.from, y.from}, {x.to, y.to}}, paint,
                     {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, magnification);
        }
    }
}

void DrawList::AddSliced(const Sprite& sprite, const Affine& toDevice, const Rect& rect, const Paint& paint,
                         float borderScale) {
    if (rect.IsEmpty()) return;
    if (!sprite.HasBorder()) {
        AddRect(sprite.texture, toDevice, rect, paint);
        return;
    }
    // One scale for both axes keeps round corners round.
    const auto& [left, bottom, right, top] = sprite.border;
    float scale = borderScale;
    // Borders of 40 in a width of 20 bring the scale to 0.5. The middle column is then empty and
    // is skipped below.
    if (left + right > 0) scale = std::min(scale, rect.Width() / (left + right));
    if (bottom + top > 0) scale = std::min(scale, rect.Height() / (bottom + top));

    // Measured on the borders, which keep their proportions, not on the stretched middle.
    const float magnification = Magnification(sprite.texture, toDevice, sprite.size * scale, Vec2(1));
    const auto columns = Slices(rect.min.x, rect.max.x, left, right, sprite.size.x, scale);
    for (const Stretch& y : Slices(rect.min.y, rect.max.y, bottom, top, sprite.size.y, scale)) {
        for (const Stretch& x : columns) {
            const Rect piece{{x.from, y.from}, {x.to, y.to}};
            if (piece.IsEmpty()) continue;
            AddPiece(sprite.texture, toDevice, piece, paint, {{x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}}, magnification);
        }
    }
}

void DrawList::AddTriangle(const Asset<Texture>& texture, const std::array<Vertex, 3>& corners, const Paint& paint) {
    const auto& [a, b, c] = corners;
    const float texels = texture ? Length((b.uv - a.uv) * texture->Size()) : 0;
    // The third corner is doubled to fill the quad, so its second triangle has no area. The
    // magnification is measured along the first edge only, and is 1 when that edge spans no
    // texture.
    Add(texture, {a, b, c, c}, paint, texels > 0 ? Length(b.position - a.position) / texels : 1);
}

void DrawList::AddPiece(const Asset<Texture>& texture, const Affine& toDevice, const Rect& rect, const Paint& paint,
                        const Rect& uv, float magnification) {
    // This order, around the rectangle from its minimum corner, is what IsUpright compares
    // against.
    Add(texture,
        {{{toDevice.Point(rect.min), uv.min},
          {toDevice.Point({rect.max.x, rect.min.y}), {uv.max.x, uv.min.y}},
          {toDevice.Point(rect.max), uv.max},
          {toDevice.Point({rect.min.x, rect.max.y}), {uv.min.x, uv.max.y}}}},
        paint, magnification);
}

void DrawList::Add(const Asset<Texture>& texture, const std::array<Vertex, 4>& corners, const Paint& paint,
                   float magnification) {
    if (!(paint.tint.a > 0)) return;
    Rect bounds{corners[0].position, corners[0].position};
    for (const Vertex& corner : corners) {
        const Vec2 p = corner.position;
        // An infinite or NaN coordinate makes the sum non-finite, and the whole quad is dropped.
        if (!std::isfinite(p.x + p.y)) return;
        bounds = {{std::min(bounds.min.x, p.x), std::min(bounds.min.y, p.y)},
                  {std::max(bounds.max.x, p.x), std::max(bounds.max.y, p.y)}};
    }
    if (!bounds.Overlaps(mClip)) return;

    // The revision makes two lists differ when the texture's content has changed but the texture
    // is the same object.
    Quad quad{corners, texture, texture ? texture->Revision() : 0, magnification, paint, mClip};
    // Bounds alone would not do: those of a tilted quad can cover the target while its corners
    // stay bare. The clip has to span the whole target as well.
    if (quad.IsOpaque() && IsUpright(corners) && bounds.Intersection(mClip) == Rect{{}, mSize}) mQuads.clear();
    mQuads.push_back(std::move(quad));
}

}  // namespace wm
