#pragma once

#include <cairo.h>

#include <memory>
#include <optional>
#include <vector>

#include "engine/text/shaped_text.h"

namespace wm {

/// A text fitted and aligned in a box of some size. It never changes, and labels that show the same share one.
/// Positions are in the box's units from its anchor: the point of the box that the text is aligned to.
class TextLayout : public std::enable_shared_from_this<TextLayout> {
public:
    struct InlineSprite {
        Asset<Sprite> sprite;
        Rect rect;
    };

    /// The letters with their outline and shadow, as one picture.
    struct Raster {
        float scale;  ///< Pixels to a unit.
        Color color;
        Rect rect;
        Asset<Texture> texture;
    };

    /// From the cache of recent layouts, or new.
    static std::shared_ptr<const TextLayout> Get(const std::string& text, const TextStyle& style, Vec2 box);
    /// Where the anchor lies in a box: 0 to 1 from the bottom left.
    static Vec2 Anchor(const TextStyle& style);

    TextLayout(std::string_view text, const TextStyle& style, Vec2 box);

    Vec2 PreferredSize() const { return mPreferredSize; }
    float FittedSize() const { return mFontSize; }
    bool Overflows() const { return !Fits(mFontSize); }
    Rect Bounds() const;
    int LineCount() const;
    Rect Caret(int index) const;
    int CaretAt(Vec2 point) const;

    const std::vector<InlineSprite>& Sprites() const { return mSprites; }
    /// What the letters, their outline and their shadow may cover; empty when there is nothing to see.
    const Rect& Ink() const { return mInk; }
    /// Whether a white raster can be tinted to any colour: no outline, shadow or colour tag.
    bool IsOneColor() const { return mOneColor; }

    /// The rasters made lately, the newest last.
    const std::vector<Raster>& Rasters() const { return mRasters; }
    /// One of those, or a new one. Its pixels are painted only when the renderer asks.
    Raster RasterFor(float scale, Color color) const;

private:
    struct Run {
        PangoGlyphItem* glyphs;
        Vec2 origin;
        std::optional<Color> color;
    };

    bool Fits(float fontSize) const;
    void ShrinkToFit();
    void PlaceRuns();
    Vec2 OriginOf(const ShapedText::Line& line) const;
    float Shrinkage() const { return mFontSize / mStyle.size; }
    Bitmap Rasterize(float scale, Color color, const Rect& pixels) const;
    void Trace(cairo_t* canvas, const Run& run) const;

    TextStyle mStyle;
    Vec2 mBox;
    ShapedText mShaped;
    float mFontSize;
    Vec2 mPreferredSize;
    std::vector<Run> mRuns;
    std::vector<InlineSprite> mSprites;
    Rect mInk;
    bool mOneColor = true;
    mutable std::vector<Raster> mRasters;
};

}  // namespace wm
