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

/// None for a damaged body.
std::optional<Bitmap> Decode(const ResourceFile& file, int width, int height, bool scaled) {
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
        return std::nullopt;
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
    auto texture = std::make_shared<Texture>(header.width, header.height, Source{});
    texture->name = Split(file.path, "/").back();
    // Opaque only once the body has decoded: what is drawn behind an opaque picture is dropped, so a damaged one that
    // promised to cover it would leave a hole. The source lives in the texture, so the texture outlives it.
    texture->mSource.paint = [file, header, &self = *texture](int halvings) {
        const auto halved = [&](int side) { return ((side - 1) >> halvings) + 1; };
        std::optional<Bitmap> pixels = Decode(file, halved(header.width), halved(header.height), halvings > 0);
        self.mOpaque = pixels && !header.has_alpha;
        return pixels ? *std::move(pixels) : Bitmap(halved(header.width), halved(header.height));
    };
    return texture;
}

Texture::Texture(int width, int height) : Texture(Bitmap(width, height)) {}

Texture::Texture(Bitmap pixels) {
    SetPixels(std::move(pixels));
}

Texture::Texture(int width, int height, Source source)
    : mWidth(width), mHeight(height), mSource(std::move(source)), mOpaque(mSource.opaque) {}

Bitmap Texture::Pixels(int halvings) const {
    return mSource.paint(halvings);
}

void Texture::SetPixels(Bitmap pixels) {
    mWidth = pixels.Width();
    mHeight = pixels.Height();
    mSource = {.paint = [pixels = std::move(pixels)](int) { return pixels; }};
    mOpaque = false;
    Invalidate();
}

}  // namespace wm
