#include "engine/graphics/texture.h"

#include <webp/decode.h>

#include <fstream>
#include <optional>

#include "engine/base/error.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm {
namespace {

const std::uint8_t* AsBytes(const std::string& bytes) {
    return reinterpret_cast<const std::uint8_t*>(bytes.data());
}

/// Null for a file that is no WebP picture.
std::optional<WebPBitstreamFeatures> ReadHeader(const ResourceFile& file) {
    std::string header(64, '\0');
    std::ifstream(file.file, std::ios::binary).read(header.data(), Count(header));
    WebPBitstreamFeatures features;
    if (WebPGetFeatures(AsBytes(header), header.size(), &features) != VP8_STATUS_OK) return std::nullopt;
    return features;
}

Bitmap Decode(const ResourceFile& file, int width, int height, bool scaled) {
    Bitmap pixels(width, height);
    WebPDecoderConfig config;
    WebPInitDecoderConfig(&config);
    config.options.use_threads = 1;
    config.options.use_scaling = scaled;
    config.options.scaled_width = width;
    config.options.scaled_height = height;
    config.output.colorspace = MODE_bgrA;
    config.output.is_external_memory = 1;
    config.output.u.RGBA = {reinterpret_cast<std::uint8_t*>(pixels.Data()), pixels.Pitch(),
                            static_cast<std::size_t>(pixels.Pitch()) * height};
    const std::string bytes = file.Read();
    if (WebPDecode(AsBytes(bytes), bytes.size(), &config) != VP8_STATUS_OK) {
        Log::ErrorOnce("Damaged picture: " + file.file);
        return Bitmap(width, height);
    }
    return pixels;
}

}  // namespace

Asset<Texture> Texture::Load(const ResourceFile& file) {
    const auto found = ReadHeader(file);
    if (!found) {
        // Shown as nothing, so that a damaged file costs its picture and not the screen that shows it.
        Log::ErrorOnce("Damaged picture: " + file.file);
        auto texture = std::make_shared<Texture>(1, 1);
        texture->name = Split(file.path, "/").back();
        return texture;
    }
    const WebPBitstreamFeatures header = *found;
    const auto paint = [file, header](int halvings) {
        const auto halved = [&](int side) { return ((side - 1) >> halvings) + 1; };
        return Decode(file, halved(header.width), halved(header.height), halvings > 0);
    };
    auto texture = std::make_shared<Texture>(header.width, header.height, Source{paint, !header.has_alpha});
    texture->name = Split(file.path, "/").back();
    return texture;
}

Texture::Texture(int width, int height) : Texture(Bitmap(width, height)) {}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height, Source source) : mWidth(width), mHeight(height), mSource(std::move(source)) {}

Bitmap Texture::Pixels(int halvings) const {
    return mSource.paint(halvings);
}

void Texture::SetPixels(Bitmap pixels) {
    mWidth = pixels.Width();
    mHeight = pixels.Height();
    mSource = {.paint = [pixels = std::move(pixels)](int) { return pixels; }};
    Invalidate();
}

}  // namespace wm
