#pragma once

#include <memory>
#include <vector>

#include "engine/audio/mixer.h"
#include "engine/core/component.h"

namespace wm {

/// Plays its clip, and any number of one-shots over it. Everything stops when the source is disabled. Sound runs on
/// real time, whatever the game's time scale.
class AudioSource : public Component {
public:
    const Asset<AudioClip>& Clip() const { return m_Clip; }
    /// Another clip stops the one that is playing.
    void SetClip(Asset<AudioClip> clip);

    /// Starts the clip from its beginning. Without a clip, or while disabled, nothing plays.
    void Play();
    /// Plays a clip once, beside whatever is playing, at `volume` times the source's.
    void PlayOneShot(const Asset<AudioClip>& clip, float volume = 1);
    /// Stops the one-shots too.
    void Stop();
    /// Whether the clip or a one-shot is playing, muted or not.
    bool IsPlaying() const { return Current() != nullptr; }

    /// Seconds into the clip or, when that is not playing, into the newest one-shot; 0 when nothing plays.
    float Time() const;
    /// Jumps within the clip, if it is playing.
    void SetTime(float seconds);

    float Volume() const { return m_Volume; }
    /// Clamped to 0..1.
    void SetVolume(float volume);
    bool IsMuted() const { return m_Mute; }
    void SetMuted(bool muted);
    float Pitch() const { return m_Pitch; }
    void SetPitch(float pitch);
    bool IsLooping() const { return m_Loop; }
    void SetLooping(bool looping);
    int Priority() const { return m_Priority; }
    /// 0 to 255. When there are too many sounds at once, the lowest goes unheard.
    void SetPriority(int priority);

    bool m_PlayOnEnable = false;

protected:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

private:
    friend struct Reflection<AudioSource>;

    struct OneShot {
        std::unique_ptr<Voice> voice;
        float volume;
    };

    void PlayFrom(float seconds);
    const Voice* Current() const;
    Voice::Settings SettingsFor(float volume, bool loop) const;
    void ApplySettings();

    Asset<AudioClip> m_Clip;
    float m_Volume = 1;
    float m_Pitch = 1;
    bool m_Mute = false;
    bool m_Loop = false;
    int m_Priority = 128;

    std::unique_ptr<Voice> mVoice;
    std::vector<OneShot> mOneShots;
};

}  // namespace wm
