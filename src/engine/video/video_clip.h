#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/graphics/bitmap.h"

namespace wm {

/// A Theora film, with its Vorbis sound track if it has one. Loading only sorts the file's packets. A damaged film
/// is logged once and has no frames: it shows nothing and is over at once.
class VideoClip {
public:
    static constexpr std::string_view kExtensions[] = {".ogv"};
    static Asset<VideoClip> Load(const ResourceFile& file);

    /// Whether it has a picture at all.
    bool HasFrames() const { return !mFrames.empty(); }
    /// In pixels.
    int Width() const { return mWidth; }
    int Height() const { return mHeight; }
    /// In seconds.
    float Length() const;
    /// The number of the frame that shows at that time.
    int FrameAt(float seconds) const;
    /// Null for a silent film.
    const Asset<AudioClip>& Sound() const { return mSound; }

private:
    friend class VideoDecoder;

    std::vector<std::string> mHeaders;
    std::vector<std::string> mFrames;
    int mWidth = 0;
    int mHeight = 0;
    float mFrameRate = 0;
    Asset<AudioClip> mSound;
};

/// Gives the pictures of a clip. Going forward is cheap; any other jump starts over from a key frame.
class VideoDecoder {
public:
    explicit VideoDecoder(Asset<VideoClip> clip);
    ~VideoDecoder();

    Bitmap Picture(int frame);

private:
    friend class VideoClip;
    struct Codec;

    Asset<VideoClip> mClip;
    std::unique_ptr<Codec> mCodec;
    int mDecoded = -1;
};

}  // namespace wm
