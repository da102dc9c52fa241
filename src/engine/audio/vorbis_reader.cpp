/*
 * Wraps an stb_vorbis decoder that reads a clip from its file or, when it names none, from its
 * bytes in memory. Positions are given in seconds, and samples come out as 16-bit stereo.
 */
#include "engine/audio/vorbis_reader.h"

#define STB_VORBIS_HEADER_ONLY
#include <stb_vorbis.h>

#include "engine/base/error.h"

namespace wm {

VorbisReader::VorbisReader(const AudioClip& clip) {
    int reason = 0;
    const auto* bytes = reinterpret_cast<const unsigned char*>(clip.mBytes.data());
    mDecoder = clip.mFile.empty() ? stb_vorbis_open_memory(bytes, Count(clip.mBytes), &reason, nullptr)
                                  : stb_vorbis_open_filename(clip.mFile.c_str(), &reason, nullptr);
    if (!mDecoder) throw Error("Damaged sound: " + (clip.mFile.empty() ? clip.name : clip.mFile));
    mRate = static_cast<int>(stb_vorbis_get_info(mDecoder).sample_rate);
}

VorbisReader::~VorbisReader() {
    stb_vorbis_close(mDecoder);
}

float VorbisReader::Length() const {
    return stb_vorbis_stream_length_in_seconds(mDecoder);
}

void VorbisReader::Seek(double seconds) {
    if (seconds > 0) {
        // The decoder seeks by sample frame: 1.5 seconds at 44100 Hz is frame 66150.
        stb_vorbis_seek(mDecoder, static_cast<unsigned>(seconds * mRate));
    } else {
        stb_vorbis_seek_start(mDecoder);
    }
}

std::size_t VorbisReader::Read(std::span<std::int16_t> samples) {
    // The decoder returns frames per channel, so 8192 frames are 16384 values written.
    return 2 * static_cast<std::size_t>(
                   stb_vorbis_get_samples_short_interleaved(mDecoder, 2, samples.data(), Count(samples)));
}

}  // namespace wm
