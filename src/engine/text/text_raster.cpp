/*
 * Paints a layout's letters with cairo and hands them out as textures. Asking for a raster only
 * fixes its pixel rectangle and registers a callback; the painting happens when the texture calls
 * back. It lays down shadow, outline and faces in that order, each from glyph paths traced in box
 * units with y upwards. A few rasters are kept by the layout for reuse.
 */
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"

namespace wm {
namespace {

constexpr std::size_t kKeptRasters = 4;
constexpr float kLongestSide = 4000;

void SetColor(cairo_t* canvas, Color color) {
    cairo_set_source_rgba(canvas, color.r, color.g, color.b, color.a);
}

/// Fills a path, grown by `reach`, evenly even in a translucent colour.
void FillGrown(cairo_t* canvas, const cairo_path_t* path, float reach, Color color) {
    const bool translucent = color.a < 1;
    // Stroke and fill overlap, and a translucent colour would show twice there. Both are painted
    // opaque into a group, which is then faded once.
    if (translucent) cairo_push_group(canvas);
    SetColor(canvas, color.WithAlpha(1));
    cairo_append_path(canvas, path);
    // A stroke is centred on its path, so a reach of 3 needs a width of 6, half of which lies
    // outside.
    cairo_set_line_width(canvas, 2 * reach);
    if (reach > 0) cairo_stroke_preserve(canvas);
    cairo_fill(canvas);
    if (!translucent) return;
    cairo_pop_group_to_source(canvas);
    cairo_paint_with_alpha(canvas, color.a);
}

}  // namespace

TextLayout::Raster TextLayout::RasterFor(float scale, Color color) const {
    for (const Raster& raster : mRasters) {
        if (raster.scale == scale && raster.color == color) return raster;
    }
    // Ink 8000 units long at scale 1 is painted at 0.5 pixels to a unit, which bounds the bitmap's
    // size.
    const float density = std::min(scale, kLongestSide / std::max(mInk.Width(), mInk.Height()));
    // Rounding outwards plus one spare pixel on each side keeps soft edges from being cut off.
    const Rect pixels{{std::floor(mInk.min.x * density) - 1, std::floor(mInk.min.y * density) - 1},
                      {std::ceil(mInk.max.x * density) + 1, std::ceil(mInk.max.y * density) + 1}};
    // The layout owns its rasters, so the way back is weak. A draw list may outlive both label and layout.
    const auto paint = [weak = weak_from_this(), density, color, pixels](int) {
        const auto layout = weak.lock();
        return layout ? layout->Rasterize(density, color, pixels) : Bitmap();
    };
    auto texture = std::make_shared<Texture>(static_cast<int>(pixels.Width()), static_cast<int>(pixels.Height()),
                                             Texture::Source{.paint = paint, .mainThreadOnly = true});
    if (mRasters.size() >= kKeptRasters) {
        // A count of 1 means that only this list holds the texture. If all are in use elsewhere,
        // none is dropped and the list grows past its limit.
        const auto unshown = [](const Raster& raster) { return raster.texture.use_count() == 1; };
        const auto oldest = std::find_if(mRasters.begin(), mRasters.end(), unshown);
        if (oldest != mRasters.end()) mRasters.erase(oldest);
    }
    // The scale asked for is stored, not the reduced density, so that the same request finds this
    // raster again.
    mRasters.push_back({scale, color, {pixels.min / density, pixels.max / density}, std::move(texture)});
    return mRasters.back();
}

void TextLayout::Trace(cairo_t* canvas, const Run& run) const {
    // Glyphs were shaped at kShapingSize and are scaled to the fitted size here; the minus turns
    // Pango's downward y upwards.
    const float scale = mFontSize / Fonts::kShapingSize;
    cairo_save(canvas);
    cairo_translate(canvas, run.origin.x, run.origin.y);
    cairo_scale(canvas, scale, -scale);
    cairo_move_to(canvas, 0, 0);
    pango_cairo_glyph_string_path(canvas, run.glyphs->item->analysis.font, run.glyphs->glyphs);
    // Restoring resets the matrix but not the path, so calls for several runs add up to one path.
    cairo_restore(canvas);
}

Bitmap TextLayout::Rasterize(float scale, Color color, const Rect& pixels) const {
    Bitmap bitmap(static_cast<int>(pixels.Width()), static_cast<int>(pixels.Height()));
    // The surface draws straight into the bitmap's memory, so it must be destroyed before the
    // bitmap is returned.
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(reinterpret_cast<unsigned char*>(bitmap.Data()), CAIRO_FORMAT_ARGB32,
                                            bitmap.Width(), bitmap.Height(), bitmap.Pitch());
    cairo_t* canvas = cairo_create(surface);
    // Puts the upper left corner of `pixels` at the canvas origin and makes y grow upwards.
    cairo_translate(canvas, -pixels.min.x, pixels.max.y);
    cairo_scale(canvas, scale, -scale);
    cairo_set_line_join(canvas, CAIRO_LINE_JOIN_ROUND);

    const float outline = std::max(mStyle.outline, 0.0f) * Shrinkage();
    const Vec2 shadow = mStyle.shadow * Shrinkage();
    if (outline > 0 || shadow != Vec2{}) {
        // All letters are gathered first, so that no outline covers the face of a neighbouring
        // letter.
        for (const Run& run : mRuns) Trace(canvas, run);
        cairo_path_t* letters = cairo_copy_path(canvas);
        // Copying leaves the current path in place, and it would otherwise join the next fill.
        cairo_new_path(canvas);
        if (shadow != Vec2{}) {
            cairo_save(canvas);
            cairo_translate(canvas, shadow.x, shadow.y);
            FillGrown(canvas, letters, outline, mStyle.shadowColor);
            cairo_restore(canvas);
        }
        if (outline > 0) FillGrown(canvas, letters, outline, mStyle.outlineColor);
        cairo_path_destroy(letters);
    }
    for (const Run& run : mRuns) {
        Trace(canvas, run);
        // A colour tag wins over the colour asked for.
        SetColor(canvas, run.color.value_or(color));
        cairo_fill(canvas);
    }
    cairo_destroy(canvas);
    cairo_surface_destroy(surface);
    return bitmap;
}

}  // namespace wm
