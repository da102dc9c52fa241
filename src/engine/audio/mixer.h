#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"

namespace wm {

class SoundStream;

/// One clip being played. Its clock runs whether or not anything is heard, and it falls silent when it is destroyed.
class Voice {
public:
    struct Settings {
        float volume = 1;
        float pitch = 1;
        bool loop = false;
        int priority = 128;  ///< When the mixer is full, the voice with the lowest goes unheard.
    };

    /// Starts at once, `from` seconds into the clip.
    Voice(Asset<AudioClip> clip, const Settings& settings, float from = 0);
    ~Voice();
    Voice(const Voice&) = delete;
    Voice& operator=(const Voice&) = delete;

    void Set(const Settings& settings);
    const Asset<AudioClip>& Clip() const { return mClip; }
    bool IsPlaying() const { return mPlaying; }
    /// Seconds into the clip.
    float Time() const;

private:
    friend class Mixer;
    void Advance(float seconds);

    Asset<AudioClip> mClip;
    Settings mSettings;
    double mTime;
    bool mPlaying = true;
    std::unique_ptr<SoundStream> mStream;  ///< Null while it is not heard.
};

/// Sums the voices into one output. It starts out silent.
class Mixer {
public:
    enum class EOutput {
        Silent,    ///< Only the clocks run: nothing is decoded.
        Speakers,  ///< Opened at the first sound; silent when the machine has none.
        Loopback,  ///< Mixed into memory as the clocks advance, for tests to measure.
    };
    static constexpr int kLoopbackRate = 44100;

    /// Voices that are playing go on unheard.
    static void SetOutput(EOutput output);
    /// Once a frame, with the real time that has passed.
    static void Advance(float seconds);
    /// What the loopback has mixed since the last call: left and right samples in turn.
    static std::vector<float> TakeLoopback();

private:
    friend class Voice;
    /// Makes the voice heard if there is an output and room in it.
    static void Connect(Voice& voice);
};

}  // namespace wm
