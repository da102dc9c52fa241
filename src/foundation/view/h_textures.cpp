/*
 * Copies, fills, clones, saves and measures textures on the CPU. The functions that change pixels
 * work on a Bitmap and hand it back whole with SetPixels, so a texture is updated once per call
 * and not once per pixel. Rectangles given in fractions are turned into whole pixels on the way
 * in, and the measured one is turned back into fractions on the way out.
 */
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "foundation/view/h_view.h"
#include "foundation/view/texture_scaler.h"

namespace wm::H {
namespace {

/// A fraction of a side in whole pixels, rounded down and held within the side.
int PixelsOf(float fraction, int side) {
    return static_cast<int>(Clamp01(fraction) * static_cast<float>(side));
}

}  // namespace

void CopyTexture2D(const Texture& srcTex, Rect srcUVRect, Texture& destText, int destX, int destY) {
    const Bitmap source = srcTex.Pixels();
    Bitmap destination = destText.Pixels();
    const int left = PixelsOf(srcUVRect.min.x, source.Width());
    const int bottom = PixelsOf(srcUVRect.min.y, source.Height());
    // The width is the least of the requested part, what the source has left, and the room in the
    // destination. With a source 100 wide, a part from 0.75 of width 0.5 is cut to 0.25, or 25
    // pixels; at destX 50 in a destination 64 wide, 14 of them remain. Beyond the right edge the
    // width is negative and the loop does not run.
    const int width = std::min(
        {PixelsOf(std::min(srcUVRect.Width(), 1 - srcUVRect.min.x), source.Width()), destination.Width() - destX});
    const int height = std::min(
        {PixelsOf(std::min(srcUVRect.Height(), 1 - srcUVRect.min.y), source.Height()), destination.Height() - destY});
    // A negative destination skips the pixels that would fall outside: at destX -5 the copy starts
    // with x = 5, which lands in column 0.
    for (int x = std::max(-destX, 0); x < width; ++x) {
        for (int y = std::max(-destY, 0); y < height; ++y)
            destination.SetPixel(destX + x, destY + y, source.Pixel(left + x, bottom + y));
    }
    destText.SetPixels(std::move(destination));
}

void ClearPixels(Texture& texture, Color fillColor) {
    Bitmap pixels(texture.Width(), texture.Height());
    pixels.Fill(fillColor);
    texture.SetPixels(std::move(pixels));
}

Asset<Sprite> CreateSprite(Asset<Texture> texture) {
    return Sprite::Of(std::move(texture));
}

void SaveTextureToPNG(const Texture& saveTexture, const std::string& fileName) {
    try {
        Files::WriteAtomically(fileName, saveTexture.Pixels().EncodePng());
    } catch (const Error& error) {
        // The caller gets no sign of the failure, as the function returns nothing.
        Log::Error(Concat("Failed to save Texture to PNG : ", error.what()));
    }
}

Asset<Texture> CloneTexture2D(const Texture& srcTexture, float scale) {
    auto clone = std::make_shared<Texture>(srcTexture.Pixels());
    const Vec2 size = clone->Size() * scale;
    // The new sides are rounded down: 101 pixels at a scale of 0.5 become 50. A scale of 1 leaves
    // the copied pixels untouched.
    if (scale != 1) TextureScaler::Scale(clone, static_cast<int>(size.x), static_cast<int>(size.y));
    return clone;
}

Rect GetTextureContentRect(const Texture& texture) {
    if (!texture.readable) {
        Log::Info("H.GetTextureContentRect:图片不可读");
        return {Vec2(0), Vec2(1)};
    }
    const Bitmap pixels = texture.Pixels();
    // The rectangle starts inside out, with its minimum at the far corner and its maximum at zero,
    // so the first visible pixel sets both corners.
    Rect content{texture.Size(), Vec2(0)};
    for (int y = 0; y < pixels.Height(); ++y) {
        for (int x = 0; x < pixels.Width(); ++x) {
            if (pixels.Pixel(x, y).a <= 0) continue;
            content.min = {std::min<float>(content.min.x, x), std::min<float>(content.min.y, y)};
            // The maximum is the far edge of the pixel, hence the + 1: a lone pixel at (3, 5)
            // spans (3, 5) to (4, 6), which in an 8 by 8 texture is 0.375 to 0.5 across. The rows
            // are visited in rising order, so y + 1 needs no comparison.
            content.max = {std::max<float>(content.max.x, x + 1), y + 1};
        }
    }
    if (content.IsEmpty()) content = {Vec2(0), Vec2(1)};
    return {content.min / texture.Size(), content.max / texture.Size()};
}

}  // namespace wm::H
