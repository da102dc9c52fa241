#pragma once

#include <AL/al.h>

#include <array>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/audio/vorbis_reader.h"

namespace wm {

/// The audible part of a voice: an OpenAL source that is fed its clip a little ahead of what is heard.
class SoundStream {
public:
    SoundStream(const AudioClip& clip, const Voice::Settings& settings, double from);
    ~SoundStream();
    SoundStream(const SoundStream&) = delete;
    SoundStream& operator=(const SoundStream&) = delete;

    void Set(const Voice::Settings& settings);
    /// Replaces what has been played by the next pieces. False once everything has been heard.
    bool Feed();

private:
    bool Queue(ALuint buffer);

    VorbisReader mReader;
    bool mLoop = false;
    ALuint mSource = 0;
    std::array<ALuint, 6> mBuffers{};
    std::vector<ALuint> mIdleBuffers;
};

}  // namespace wm
