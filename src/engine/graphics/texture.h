#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <string>

#include "engine/base/resources.h"
#include "engine/graphics/bitmap.h"

namespace wm {

/// A picture that can be drawn. Making one is cheap and needs no device: a texture from a file, a text or a video
/// only knows how to get its pixels, and the renderer asks for them when it really draws.
class Texture {
public:
    enum class EFilter { Smooth, Nearest };

    /// How a texture gets its pixels on demand.
    struct Source {
        /// The pixels after that many halvings, or else at full size.
        /// It may be called on a worker thread while the main thread waits.
        std::function<Bitmap(int halvings)> paint;
        bool opaque = false;
        bool mainThreadOnly = false;
    };

    static constexpr std::string_view kExtensions[] = {".webp"};
    /// Reads the file's header only. A damaged picture is logged once and shows as nothing.
    static Asset<Texture> Load(const ResourceFile& file);

    /// Transparent.
    Texture(int width, int height);
    explicit Texture(Bitmap pixels);
    Texture(int width, int height, Source source);
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    Vec2 Size() const { return {mWidth, mHeight}; }
    /// Whether the picture covers all behind it. A file's picture says so only once it has decoded whole.
    bool IsOpaque() const { return mOpaque; }
    bool NeedsMainThread() const { return mSource.mainThreadOnly; }

    /// A copy of the pixels: halved that many times where that saves work, else at full size.
    Bitmap Pixels(int halvings = 0) const;
    /// Replaces the picture and its size.
    void SetPixels(Bitmap pixels);
    /// Says that the source would now paint something else.
    void Invalidate() { ++mRevision; }
    /// Changes whenever the picture does.
    std::uint32_t Revision() const { return mRevision; }

    std::string name;  ///< The last piece of the path, if it was loaded.
    EFilter filter = EFilter::Smooth;
    bool readable = true;  ///< Whether game code is meant to look at the pixels.

private:
    int mWidth = 0;
    int mHeight = 0;
    Source mSource;
    /// Set by the source where it runs, which may be a worker.
    mutable std::atomic<bool> mOpaque = false;
    std::uint32_t mRevision = 0;
};

}  // namespace wm
