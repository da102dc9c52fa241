/*
 * Drives the one music source through scene playlists, cross-fades and plain fades. A scene load,
 * a caller or the end of a track leads to PlayMusic, which starts the clip at once or hands a
 * CrossFade to BeginTransition. The fades run as routines that write the source's volume, so a new
 * transition first stops the routines under way. AdvanceAtEndOfTrack uses mTransition and
 * mFadedOut to tell an intended silence from a finished track.
 */
#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/input/screen.h"
#include "ui/motion/steps.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

namespace {

/// A cross-fade goes down to this volume, pauses, and brings the next piece in from it.
constexpr float kCrossFadeFloor = 0.1f;
constexpr float kCrossFadePause = 0.1f;

}  // namespace

AudioSource* SoundMgr::Music() {
    return Instance ? Instance->mBgmAudioSource.Get() : nullptr;
}

bool SoundMgr::IsMusicPlaying() {
    return Instance && Instance->mMusicIsPlaying;
}

float SoundMgr::GetMusicVolume() {
    return Music() ? Music()->Volume() : 0;
}

void SoundMgr::OnSceneLoaded(const std::string& scene) {
    for (BgmConfig& cfg : m_BgmConfigs) {
        if (cfg.m_SceneName == scene && cfg.m_AutoPlay) return PlayMusic(&cfg, true);
    }
}

void SoundMgr::PlayMusic(BgmConfig* cfg, bool crossFade) {
    // A scene that shares the current entry lets its music run on instead of starting the list
    // again.
    if (!Instance || !cfg || cfg == Instance->m_CurPlayingBgmConfig) return;
    // The pointer leads into m_BgmConfigs and is kept between frames, so that vector must not be
    // resized while it is in use.
    Instance->m_CurPlayingBgmConfig = cfg;
    cfg->m_NextPlayingIndex = 0;
    if (!cfg->m_MusicList.empty()) PlayMusic(cfg->m_MusicList[cfg->m_NextPlayingIndex++], crossFade, cfg->m_Volume);
}

void SoundMgr::PlayMusic(const Asset<AudioClip>& clip, bool crossFade, float atVolume) {
    AudioSource* music = Music();
    if (!music || !clip) return;
    const float target = GlobalMusicVolume * atVolume;
    // What was under way would end by stopping or replacing the piece that is wanted now.
    Instance->mTransition.Stop();
    Instance->mFadedOut = false;
    // The piece is already on the source, so there is nothing to cross-fade. It takes the target
    // volume at once and is played again only if it has ended, which is how a list of one piece
    // repeats.
    if (music->Clip() == clip) return Instance->StartClip(clip, target);
    Log::Info("Play Music:" + clip->name);
    if (!crossFade) return Instance->StartClip(clip, target);
    Instance->BeginTransition(Instance->CrossFade(clip, target));
}

void SoundMgr::AdvanceAtEndOfTrack() {
    BgmConfig* cfg = m_CurPlayingBgmConfig;
    if (!cfg || cfg->m_MusicList.empty() || !mMusicIsPlaying || !MusicOn || mFadedOut) return;
    // A silent source means a finished track only if no cross-fade is in its pause and the game
    // has focus.
    if (!mBgmAudioSource || mBgmAudioSource->IsPlaying() || mTransition.IsRunning() || !Screen::HasFocus()) return;
    // After the last of three pieces the index is 3, which is out of range and goes back to 0.
    if (!InRange(cfg->m_MusicList, cfg->m_NextPlayingIndex)) cfg->m_NextPlayingIndex = 0;
    PlayMusic(cfg->m_MusicList[cfg->m_NextPlayingIndex++], true, cfg->m_Volume);
}

void SoundMgr::StartClip(const Asset<AudioClip>& clip, float volume) {
    mBgmAudioSource->SetClip(clip);
    mBgmAudioSource->SetVolume(volume);
    if (!mBgmAudioSource->IsPlaying()) mBgmAudioSource->Play();
    mMusicIsPlaying = true;
}

void SoundMgr::StopMusic(bool fadeOut) {
    if (!Music()) return;
    // mMusicIsPlaying stays true during the fade; FadeOutAndStop clears it at the end through
    // StopMusic(false).
    if (fadeOut) return Instance->BeginTransition(Instance->FadeOutAndStop());
    Music()->Stop();
    Instance->mMusicIsPlaying = false;
}

void SoundMgr::FadeOutMusic() {
    if (!Music()) return;
    // Without this, a piece that ended during the silence would be followed by one at its normal
    // volume.
    Instance->mFadedOut = true;
    Instance->StopAllRoutines();
    Instance->StartRoutine(Instance->Fade(GetMusicVolume(), 0));
}

void SoundMgr::FadeInMusic(float toVolume) {
    if (!Music()) return;
    Instance->mFadedOut = false;
    Instance->StopAllRoutines();
    // A piece that ended while faded out had no successor, so it is played again here.
    if (!Music()->IsPlaying()) Music()->Play();
    if (toVolume > GetMusicVolume()) Instance->StartRoutine(Instance->Fade(GetMusicVolume(), toVolume));
}

void SoundMgr::FadeMusicVolume(float toVolume) {
    if (!Music()) return;
    Instance->mFadedOut = false;
    Instance->StartRoutine(Instance->Fade(GetMusicVolume(), Clamp01(toVolume * GlobalMusicVolume)));
}

void SoundMgr::BeginTransition(Routine transition) {
    StopAllRoutines();
    // The job is kept so that PlayMusic can cancel it and AdvanceAtEndOfTrack can wait for it.
    mTransition = StartRoutine(std::move(transition));
}

Routine SoundMgr::Fade(float from, float to) {
    return AtSpeed(from, to, 1, [this](float volume) { mBgmAudioSource->SetVolume(volume); });
}

Routine SoundMgr::CrossFade(Asset<AudioClip> clip, float target) {
    const float volume = mBgmAudioSource->Volume();
    if (mBgmAudioSource->IsPlaying() && volume > kCrossFadeFloor) co_await Fade(volume, kCrossFadeFloor);
    mBgmAudioSource->Stop();
    co_await Seconds(kCrossFadePause);
    StartClip(clip, kCrossFadeFloor);
    if (target > kCrossFadeFloor) co_await Fade(kCrossFadeFloor, target);
}

Routine SoundMgr::FadeOutAndStop() {
    co_await Fade(mBgmAudioSource->Volume(), 0);
    StopMusic(false);
}

}  // namespace wm
