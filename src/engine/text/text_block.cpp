/*
 * Holds a text with its style and box, and fetches a shared layout only when a measurement or a
 * drawing needs it. Setting new content merely drops the old layout, and a change of fonts is
 * noticed at the next fetch. Layouts measure from the anchor, so rectangles are shifted on the way
 * out and points on the way in. Drawing also remembers the last scale and colour, to choose
 * between an exact raster and a passable one.
 */
#include "engine/text/text_block.h"

#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace wm {
namespace {

/// After this many draws with the same scale and colour an animation counts as over.
constexpr int kDrawsToRest = 3;

/// A raster that will do for one frame of an animation: an existing one that is sharp enough, in the colour or else
/// in white, or a new one with room to grow.
TextLayout::Raster PassingRaster(const TextLayout& layout, float scale, Color color, bool colorChanges) {
    constexpr float kMostStretch = 1.35f;
    const Color painted = colorChanges ? Color{} : color;
    for (const Color usable : {color, painted}) {
        for (const TextLayout::Raster& raster : layout.Rasters()) {
            if (raster.color == usable && raster.scale * kMostStretch >= scale) return raster;
        }
    }
    constexpr float kLeastPixelsPerEm = 32;
    // A raster first made at scale 1 gets at least 1.5 pixels to a unit and passes up to 1.5 ×
    // 1.35, about 2.03, so a growing text is repainted only now and then.
    return layout.RasterFor(std::max(scale * 1.5f, kLeastPixelsPerEm / layout.FittedSize()), painted);
}

Rect Moved(const Rect& rect, Vec2 offset) {
    return {rect.min + offset, rect.max + offset};
}

}  // namespace

void TextBlock::Set(std::string_view text, const TextStyle& style, const Rect& box) {
    // A box that only moves changes its size by rounding errors.
    const bool resized = Length(box.Size() - mLaidOutIn) > 1e-3f * style.size;
    // The box is stored even when nothing else changed, because the anchor is read from it.
    mBox = box;
    // mLaidOutIn stays as it was here, so that many tiny changes of size add up and are noticed in
    // the end.
    if (!resized && text == mText && style == mStyle) return;
    mText = text;
    mStyle = style;
    mLaidOutIn = box.Size();
    mLayout.reset();
}

const TextLayout& TextBlock::Layout() const {
    if (!mLayout || mFontsRevision != Fonts::Revision()) {
        mLayout = TextLayout::Get(mText, mStyle, mLaidOutIn);
        mFontsRevision = Fonts::Revision();
    }
    return *mLayout;
}

Vec2 TextBlock::Anchor() const {
    return mBox.min + mBox.Size() * TextLayout::Anchor(mStyle);
}

Vec2 TextBlock::PreferredSize() const {
    return Layout().PreferredSize();
}

float TextBlock::FittedSize() const {
    return Layout().FittedSize();
}

bool TextBlock::Overflows() const {
    return Layout().Overflows();
}

Rect TextBlock::Bounds() const {
    return Moved(Layout().Bounds(), Anchor());
}

int TextBlock::LineCount() const {
    return Layout().LineCount();
}

Rect TextBlock::Caret(int index) const {
    return Moved(Layout().Caret(index), Anchor());
}

int TextBlock::CaretAt(Vec2 point) const {
    return Layout().CaretAt(point - Anchor());
}

void TextBlock::Draw(DrawList& list, const Affine& toDevice, Color color, const Paint& paint) const {
    const float scale = std::max(Length(toDevice.x), Length(toDevice.y));
    // The comparisons are written so that a NaN scale or alpha also returns.
    if (mText.empty() || !(scale > 1e-4f && scale < 1e6f) || !(color.a > 0)) return;
    const TextLayout& layout = Layout();
    Affine place = toDevice * Affine{.origin = Anchor()};
    Paint faded = paint;
    faded.tint.a *= color.a;

    if (!layout.Ink().IsEmpty() && place.Bounds(layout.Ink()).Overlaps(list.Clip())) {
        const Color face = color.WithAlpha(1);
        const Color painted = layout.IsOneColor() ? Color{} : face;
        // Drawn scales are above 1e-4, so 0 means not yet drawn. The first drawing counts as
        // rested and is sharp at once.
        const bool first = mLastScale == 0;
        const bool rescaled = std::abs(scale - mLastScale) > 1e-4f * scale;
        const bool recolored = painted != mLastColor;
        // A change resets the count to 0; the third drawing after it without a further change is
        // exact again.
        mRestingDraws = first ? kDrawsToRest : rescaled || recolored ? 0 : std::min(mRestingDraws + 1, kDrawsToRest);
        // Small jitter keeps the old value, since `RasterFor` finds a raster only by exactly equal
        // scale.
        if (rescaled) mLastScale = scale;
        mLastColor = painted;

        const bool resting = mRestingDraws == kDrawsToRest;
        const TextLayout::Raster raster =
            resting ? layout.RasterFor(mLastScale, painted) : PassingRaster(layout, scale, painted, recolored);
        // Whole pixels keep a raster of the resting scale crisp.
        if (raster.scale == mLastScale) place.origin = {std::round(place.origin.x), std::round(place.origin.y)};

        Paint letters = faded;
        // Letters painted in white, or in another colour than the face, get it by tinting.
        if (raster.color != face) letters.tint = letters.tint * face;
        list.AddRect(raster.texture, place, raster.rect, letters);
    }
    for (const auto& [sprite, rect] : layout.Sprites()) list.AddRect(sprite->texture, place, rect, faded);
}

}  // namespace wm
