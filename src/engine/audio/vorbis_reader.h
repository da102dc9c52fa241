#pragma once

#include <cstdint>
#include <span>

#include "engine/audio/audio_clip.h"

struct stb_vorbis;

namespace wm {

/// Decodes a clip piece by piece. The clip must outlive it.
class VorbisReader {
public:
    /// An Error when the clip is damaged.
    explicit VorbisReader(const AudioClip& clip);
    ~VorbisReader();
    VorbisReader(const VorbisReader&) = delete;
    VorbisReader& operator=(const VorbisReader&) = delete;

    int Rate() const { return mRate; }
    float Length() const;

    void Seek(double seconds);
    /// Fills `samples` with left and right in turn and says how many it wrote: fewer at the end of the clip.
    std::size_t Read(std::span<std::int16_t> samples);

private:
    stb_vorbis* mDecoder;
    int mRate;
};

}  // namespace wm
