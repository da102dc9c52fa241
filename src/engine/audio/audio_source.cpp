/*
 * Plays one main clip through a voice of its own and one-shots through a list of further voices.
 * The source owns these voices, and dropping one stops it. Each setter stores its value and has
 * ApplySettings pass it to the voices, with SettingsFor as the one place where volumes and mute
 * are combined.
 */
#include "engine/audio/audio_source.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(AudioSource, Component, m_Clip, m_Volume, m_Pitch, m_Mute, m_Loop, m_Priority, m_PlayOnEnable, Play, Stop);

void AudioSource::OnEnable() {
    if (m_PlayOnEnable) Play();
}

void AudioSource::SetClip(Asset<AudioClip> clip) {
    // Setting the same clip again lets it play on. One-shots are not touched either way.
    if (clip != m_Clip) mVoice.reset();
    m_Clip = std::move(clip);
}

void AudioSource::Play() {
    PlayFrom(0);
}

void AudioSource::PlayFrom(float seconds) {
    // The old voice goes before the new one is made, so that it does not take up one of the
    // mixer's limited streams.
    mVoice.reset();
    if (m_Clip && IsActiveAndEnabled()) mVoice = std::make_unique<Voice>(m_Clip, SettingsFor(1, m_Loop), seconds);
}

void AudioSource::PlayOneShot(const Asset<AudioClip>& clip, float volume) {
    if (!clip || !IsActiveAndEnabled()) return;
    // Finished one-shots are cleared out here, or the list would grow with each sound until Stop.
    std::erase_if(mOneShots, [](const OneShot& shot) { return !shot.voice->IsPlaying(); });
    // The shot's own volume is kept so that later changes can be worked out afresh: 0.4 on a
    // source at 0.5 plays at 0.2.
    mOneShots.push_back({std::make_unique<Voice>(clip, SettingsFor(volume, false)), volume});
}

void AudioSource::Stop() {
    mVoice.reset();
    mOneShots.clear();
}

const Voice* AudioSource::Current() const {
    if (mVoice && mVoice->IsPlaying()) return mVoice.get();
    for (auto shot = mOneShots.rbegin(); shot != mOneShots.rend(); ++shot) {
        if (shot->voice->IsPlaying()) return shot->voice.get();
    }
    return nullptr;
}

float AudioSource::Time() const {
    const Voice* voice = Current();
    return voice ? voice->Time() : 0;
}

void AudioSource::SetTime(float seconds) {
    if (mVoice && mVoice->IsPlaying()) PlayFrom(seconds);
}

void AudioSource::SetVolume(float volume) {
    m_Volume = Clamp01(volume);
    ApplySettings();
}

void AudioSource::SetMuted(bool muted) {
    m_Mute = muted;
    ApplySettings();
}

void AudioSource::SetPitch(float pitch) {
    m_Pitch = pitch;
    ApplySettings();
}

void AudioSource::SetLooping(bool looping) {
    m_Loop = looping;
    ApplySettings();
}

void AudioSource::SetPriority(int priority) {
    m_Priority = priority;
    ApplySettings();
}

Voice::Settings AudioSource::SettingsFor(float volume, bool loop) const {
    // Muting only sets the volume to 0. The voice runs on, so after unmuting it is heard from
    // where it has got to.
    return {.volume = m_Mute ? 0 : m_Volume * volume, .pitch = m_Pitch, .loop = loop, .priority = m_Priority};
}

void AudioSource::ApplySettings() {
    if (mVoice) mVoice->Set(SettingsFor(1, m_Loop));
    for (const OneShot& shot : mOneShots) shot.voice->Set(SettingsFor(shot.volume, false));
}

}  // namespace wm
