/*
 * Stores pictures as premultiplied words and converts at the edge: SetPixel and Fill pack a
 * straight colour, Pixel unpacks it, and IndexOf turns rows counted from the bottom into the
 * stored top-first order. Halved, Greyed and EncodePng work on the packed words directly, and
 * their arithmetic and the format given to cairo rely on the colours being premultiplied.
 */
#include "engine/graphics/bitmap.h"

#include <cairo.h>

#include <filesystem>
#include <fstream>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm {
namespace {

constexpr int kLongestSide = 16384;

// Half-transparent red, (1, 0, 0, 0.5), becomes 0x80800000: 0.5 * 255 + 0.5 is 128 for both alpha
// and red. No colour channel can exceed alpha.
std::uint32_t Pack(Color color) {
    const float alpha = Clamp01(color.a);
    const auto byte = [&](float value) { return static_cast<std::uint32_t>(Clamp01(value) * alpha * 255 + 0.5f); };
    return byte(1) << 24 | byte(color.r) << 16 | byte(color.g) << 8 | byte(color.b);
}

}  // namespace

Bitmap::Bitmap(int width, int height) : mWidth(width), mHeight(height) {
    if (std::min(width, height) < 0 || std::max(width, height) > kLongestSide) {
        throw Error(Format("A picture cannot be {0}x{1} pixels", width, height));
    }
    mPixels.resize(static_cast<std::size_t>(width) * height);
}

std::size_t Bitmap::IndexOf(int x, int y) const {
    if (x < 0 || x >= mWidth || y < 0 || y >= mHeight) throw Error(Format("No pixel at ({0}, {1})", x, y));
    return static_cast<std::size_t>(mHeight - 1 - y) * mWidth + x;
}

Color Bitmap::Pixel(int x, int y) const {
    const std::uint32_t pixel = mPixels[IndexOf(x, y)];
    const auto byte = [&](int shift) { return static_cast<float>(pixel >> shift & 0xff); };
    const float alpha = byte(24);
    // Without this the divisions below would be 0 / 0.
    if (alpha == 0) return {0, 0, 0, 0};
    return {byte(16) / alpha, byte(8) / alpha, byte(0) / alpha, alpha / 255};
}

void Bitmap::SetPixel(int x, int y, Color color) {
    mPixels[IndexOf(x, y)] = Pack(color);
}

void Bitmap::Fill(Color color) {
    std::fill(mPixels.begin(), mPixels.end(), Pack(color));
}

Bitmap Bitmap::Halved() const {
    // Two channels are summed at a time, each in sixteen bits.
    constexpr std::uint32_t kEven = 0x00ff00ff;
    // Adds 2 to each sum so that dividing by four rounds to nearest: 1, 1, 2, 2 gives (6 + 2) / 4
    // = 2. The largest sum, 4 * 255 + 2, fits its sixteen bits.
    constexpr std::uint32_t kRound = 0x00020002;

    Bitmap half((mWidth + 1) / 2, (mHeight + 1) / 2);
    std::uint32_t* out = half.Data();
    for (std::ptrdiff_t y = 0; y < mHeight; y += 2) {
        const std::uint32_t* upper = Data() + y * mWidth;
        // With an odd height the last row stands in for the missing one, as the last column does
        // below.
        const std::uint32_t* lower = y + 1 < mHeight ? upper + mWidth : upper;
        for (int x = 0; x < mWidth; x += 2) {
            const int next = x + 1 < mWidth ? x + 1 : x;
            const std::uint32_t a = upper[x], b = upper[next], c = lower[x], d = lower[next];
            const std::uint32_t even = (a & kEven) + (b & kEven) + (c & kEven) + (d & kEven) + kRound;
            const std::uint32_t odd =
                (a >> 8 & kEven) + (b >> 8 & kEven) + (c >> 8 & kEven) + (d >> 8 & kEven) + kRound;
            *out++ = (even >> 2 & kEven) | (odd >> 2 & kEven) << 8;
        }
    }
    return half;
}

Bitmap Bitmap::Greyed() const {
    Bitmap grey = *this;
    for (std::uint32_t& pixel : grey.mPixels) {
        // The weights add up to 256, so white stays 255 and the result never exceeds alpha.
        const std::uint32_t light = ((pixel >> 16 & 0xff) * 77 + (pixel >> 8 & 0xff) * 150 + (pixel & 0xff) * 29) >> 8;
        pixel = (pixel & 0xff000000) | light * 0x010101;
    }
    return grey;
}

std::string Bitmap::EncodePng() const {
    const auto append = [](void* png, const unsigned char* bytes, unsigned count) {
        static_cast<std::string*>(png)->append(reinterpret_cast<const char*>(bytes), count);
        return CAIRO_STATUS_SUCCESS;
    };
    auto* pixels = reinterpret_cast<unsigned char*>(const_cast<std::uint32_t*>(Data()));
    cairo_surface_t* surface =
        cairo_image_surface_create_for_data(pixels, CAIRO_FORMAT_ARGB32, mWidth, mHeight, Pitch());
    std::string png;
    // A surface that could not be made is not null but carries its error, which comes back as this
    // status.
    const cairo_status_t status = cairo_surface_write_to_png_stream(surface, append, &png);
    cairo_surface_destroy(surface);
    if (status != CAIRO_STATUS_SUCCESS) throw Error(Concat("Cannot encode a PNG: ", cairo_status_to_string(status)));
    return png;
}

void Bitmap::SavePng(const std::string& file) const {
    const std::string png = EncodePng();
    std::error_code reportedBelow;
    std::filesystem::create_directories(std::filesystem::path(file).parent_path(), reportedBelow);
    std::ofstream stream(file, std::ios::binary);
    // Flushing first brings a late write error into the test.
    if (!(stream << png << std::flush)) throw Error("Cannot write " + file);
}

}  // namespace wm
