/*
 * Plays a clip through one OpenAL source by passing decoded samples round a small set of buffers.
 * The constructor queues the first pieces and starts the source. After that, repeated calls to
 * Feed take back the buffers that were heard, and Queue decodes into the idle ones.
 */
#include "engine/audio/sound_stream.h"

#include <AL/alext.h>

#include "engine/base/error.h"
#include "engine/base/math.h"

namespace wm {

SoundStream::SoundStream(const AudioClip& clip, const Voice::Settings& settings, double from) : mReader(clip) {
    if (from > 0) mReader.Seek(from);
    alGenSources(1, &mSource);
    alSourcei(mSource, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
    alGenBuffers(Count(mBuffers), mBuffers.data());
    mIdleBuffers.assign(mBuffers.begin(), mBuffers.end());
    Set(settings);
    Feed();
}

SoundStream::~SoundStream() {
    // The source goes first, because OpenAL refuses to delete a buffer that is still queued on
    // one.
    alDeleteSources(1, &mSource);
    alDeleteBuffers(Count(mBuffers), mBuffers.data());
}

void SoundStream::Set(const Voice::Settings& settings) {
    mLoop = settings.loop;
    alSourcef(mSource, AL_GAIN, Clamp01(settings.volume));
    alSourcef(mSource, AL_PITCH, std::max(settings.pitch, 0.0f));
}

bool SoundStream::Feed() {
    // The state is read first: a source that stops after this still has played buffers, which must not play again.
    ALint state = 0, played = 0, queued = 0;
    alGetSourcei(mSource, AL_SOURCE_STATE, &state);
    alGetSourcei(mSource, AL_BUFFERS_PROCESSED, &played);
    // Each unqueued name is written straight into a new idle slot.
    for (; played > 0; --played) alSourceUnqueueBuffers(mSource, 1, &mIdleBuffers.emplace_back());

    // Two pieces a frame spread the decoding over the first frames.
    for (int pieces = 0; pieces < 2 && !mIdleBuffers.empty() && Queue(mIdleBuffers.back()); ++pieces) {
        mIdleBuffers.pop_back();
    }
    alGetSourcei(mSource, AL_BUFFERS_QUEUED, &queued);
    // A source that runs dry stops by itself, so new pieces must start it again.
    if (queued > 0 && state != AL_PLAYING) alSourcePlay(mSource);
    return queued > 0;
}

bool SoundStream::Queue(ALuint buffer) {
    // 8192 stereo frames last about 0.19 seconds at 44100 Hz.
    constexpr std::size_t kSamplesInPiece = 2 * 8192;
    std::array<std::int16_t, kSamplesInPiece> samples;
    std::size_t count = mReader.Read(samples);
    // A clip shorter than a piece goes round several times; one that yields nothing ends the loop.
    while (mLoop && count < samples.size()) {
        mReader.Seek(0);
        const std::size_t more = mReader.Read(std::span(samples).subspan(count));
        if (more == 0) break;
        count += more;
    }
    if (count == 0) return false;
    alBufferData(buffer, AL_FORMAT_STEREO16, samples.data(), static_cast<ALsizei>(count * sizeof samples[0]),
                 mReader.Rate());
    alSourceQueueBuffers(mSource, 1, &buffer);
    return true;
}

}  // namespace wm
