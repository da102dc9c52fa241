#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/base/math.h"

namespace wm {

/// Pixels in main memory. They are kept as they are drawn, eight bits a channel and multiplied by their alpha, so a
/// wholly transparent pixel has no colour.
class Bitmap {
public:
    Bitmap() = default;
    /// Transparent. An Error when a side is negative or longer than any device can draw.
    Bitmap(int width, int height);

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }

    /// Column and row count from the bottom left; an Error outside the bitmap.
    Color Pixel(int x, int y) const;
    void SetPixel(int x, int y, Color color);
    void Fill(Color color);

    /// Half as wide and high (rounded up), each pixel the mean of four.
    Bitmap Halved() const;
    Bitmap Greyed() const;

    /// The bytes of a PNG file.
    std::string EncodePng() const;
    /// Makes the folder if need be; an Error when the file cannot be written.
    void SavePng(const std::string& file) const;

    /// For codecs and devices: 0xAARRGGBB, the top row first, `Pitch` bytes a row.
    std::uint32_t* Data() { return mPixels.data(); }
    const std::uint32_t* Data() const { return mPixels.data(); }
    int Pitch() const { return mWidth * 4; }

    bool operator==(const Bitmap&) const = default;

private:
    std::size_t IndexOf(int x, int y) const;

    int mWidth = 0;
    int mHeight = 0;
    std::vector<std::uint32_t> mPixels;
};

}  // namespace wm
