/*
 * Loads the saved switches and volumes into static fields and applies them to the music source and
 * a pool of effect sources. PlaySoundEffect by name borrows a source from the pool, and OnFrame or
 * StopSoundEffect gives it back once it has ended or been stopped. The switch setters store the
 * flag, save it, fire the event and then mute or unmute the manager's own sources. OnCreate has to
 * run before OnStart, which builds the sources from the loaded settings.
 */
#include "ui/sound/sound_mgr.h"

#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "engine/core/scenes.h"
#include "foundation/events/event_mgr.h"
#include "foundation/helpers/sys_random.h"
#include "foundation/save/crypto_prefs.h"
#include "platform/haptics.h"
#include "platform/platform.h"

namespace wm {

namespace {

constexpr char kMusicOnKey[] = "MusicOn";
constexpr char kMusicVolumeKey[] = "MusicVolume";
constexpr char kEffectsOnKey[] = "SndEffectOn";
constexpr char kEffectsVolumeKey[] = "SoundVolume";
constexpr char kVibrateOnKey[] = "VibrateTouchFeedBackOn";

/// The mixer's priority for each ESoundPriority.
constexpr int kVoicePriorities[] = {64, 128, 200, 255};
constexpr int kMusicPriority = 255;

// Call it after the flag is stored: handlers such as SoundCtrl::UpdateSoundState read the new
// state from the static fields.
void AnnounceSwitch() {
    EventMgr::FireEvent(SoundMgr::kSwitchChanged, std::string());
}

void Vibrate(EHaptic pattern) {
    if (SoundMgr::VibrateTouchFeedBackOn) Platform::Current().haptics->Play(pattern);
}

}  // namespace

WM_RECORD(SoundMgr::BgmConfig, m_SceneName, m_MusicList, m_Volume, m_AutoPlay);
WM_RECORD(SoundMgr::SfxConfig, m_SfxName, m_Sfx, m_Priority);
WM_COMPONENT(SoundMgr, Component, m_BgmConfigs, m_SfxConfigs);

// Instance comes first because the setters do nothing without it. With nothing saved, music and
// effects are on at full volume and vibration is off.
void SoundMgr::OnCreate() {
    Instance = this;
    MusicOn = CryptoPrefs::GetInt(kMusicOnKey, 1) > 0;
    GlobalMusicVolume = CryptoPrefs::GetFloat(kMusicVolumeKey, 1);
    SndEffectOn = CryptoPrefs::GetInt(kEffectsOnKey, 1) > 0;
    GlobalSndEffectVolume = CryptoPrefs::GetFloat(kEffectsVolumeKey, 1);
    VibrateTouchFeedBackOn = CryptoPrefs::GetBool(kVibrateOnKey, false);
}

void SoundMgr::OnStart() {
    Platform::Current().haptics->Initialize();
    mBgmAudioSource = &Object::Create("BgMusic", &GetObject()).Add<AudioSource>();
    mBgmAudioSource->SetPriority(kMusicPriority);
    // Ten sources are ready in advance; when they are all in use, the pool grows by two at a time.
    CreateAudioSourceForSfx(10);
    Scenes::Loaded().Add(*this, [this](const std::string& scene) { OnSceneLoaded(scene); });
    // Sends the loaded flags through the setters, so that the new music source gets its mute state
    // and listeners are told.
    SetMusic(MusicOn);
    SetSndEffect(SndEffectOn);
    // The music of "Start" is played here even if its m_AutoPlay is off.
    for (BgmConfig& cfg : m_BgmConfigs) {
        if (cfg.m_SceneName == "Start") PlayMusic(&cfg, true);
    }
}

void SoundMgr::OnFrame() {
    // Walks a copy, because PushAudioSourceToPool erases from the list itself.
    for (const auto& source : std::vector(mInUseSfxAudioSourceList)) {
        if (!source->IsPlaying()) PushAudioSourceToPool(source);
    }
    AdvanceAtEndOfTrack();
}

// Settings

void SoundMgr::SetMusic(bool on) {
    if (!Instance) return;
    MusicOn = on;
    CryptoPrefs::SetInt(kMusicOnKey, on ? 1 : 0);
    AnnounceSwitch();
    // Muted rather than stopped, so the piece runs on unheard. If it ends meanwhile,
    // AdvanceAtEndOfTrack waits for MusicOn before it plays the next.
    if (AudioSource* music = Music()) music->SetMuted(!on);
}

void SoundMgr::SetSndEffect(bool on) {
    if (!Instance) return;
    SndEffectOn = on;
    CryptoPrefs::SetInt(kEffectsOnKey, on ? 1 : 0);
    AnnounceSwitch();
    for (const auto& source : Instance->AllSfxSources()) source->SetMuted(!on);
}

void SoundMgr::SetVibrateFeedback(bool on) {
    if (!Instance) return;
    VibrateTouchFeedBackOn = on;
    CryptoPrefs::SetBool(kVibrateOnKey, on);
    AnnounceSwitch();
}

void SoundMgr::SetGlobalMusicVolume(float volume) {
    if (!Instance) return;
    GlobalMusicVolume = Clamp01(volume);
    Instance->mFadedOut = false;
    if (AudioSource* music = Music()) music->SetVolume(GlobalMusicVolume);
    CryptoPrefs::SetFloat(kMusicVolumeKey, GlobalMusicVolume);
    // The switch follows the value as given: -0.2 is stored as 0 and turns music off, while 1.4 is
    // stored as 1 and turns it on.
    SetMusic(volume > 0);
}

void SoundMgr::SetGlobalSndEffectVolume(float volume) {
    if (!Instance) return;
    GlobalSndEffectVolume = Clamp01(volume);
    for (const auto& source : Instance->AllSfxSources()) source->SetVolume(GlobalSndEffectVolume);
    CryptoPrefs::SetFloat(kEffectsVolumeKey, GlobalSndEffectVolume);
    SetSndEffect(volume > 0);
}

// Effects

void SoundMgr::PlaySoundEffect(std::string_view sfxName, float volume, bool loop) {
    const SfxConfig* sfx = Instance ? Instance->GetConfigByName(sfxName) : nullptr;
    if (!sfx) return;
    AudioSource& source = Instance->GetOneAudioSourceFromPool();
    source.SetClip(sfx->m_Sfx);
    // Normal has the value 1 and gives 128. A value outside the table leaves the source with the
    // priority it had.
    if (const int priority = static_cast<int>(sfx->m_Priority); InRange(kVoicePriorities, priority)) {
        source.SetPriority(kVoicePriorities[priority]);
    }
    source.SetVolume(GlobalSndEffectVolume * volume);
    source.SetLooping(loop);
    source.Play();
}

void SoundMgr::PlaySoundEffect(AudioSource* audio, bool isRandomVolume, float minVolume, float maxVolume) {
    if (!Instance || !audio) return;
    // With a global volume of 0.5 and a range of 0.4 to 0.8, the result lies between 0.2 and 0.4.
    // Without the random choice it is 0.4, and minVolume is not used.
    audio->SetVolume(GlobalSndEffectVolume * (isRandomVolume ? SysRandom::Range(minVolume, maxVolume) : maxVolume));
    audio->Play();
}

void SoundMgr::StopSoundEffect(std::string_view sfxName) {
    const SfxConfig* sfx = Instance ? Instance->GetConfigByName(sfxName) : nullptr;
    if (!sfx) return;
    // Borrowed sources join at the back, so the first match is the one that started earliest.
    for (const auto& source : Instance->mInUseSfxAudioSourceList) {
        if (source->Clip() != sfx->m_Sfx) continue;
        source->Stop();
        // Leaving at once matters, as the push erases from the list this loop is walking.
        return Instance->PushAudioSourceToPool(source);
    }
}

// With duplicate names the first entry wins. The pointer leads into m_SfxConfigs and holds only
// until that vector changes.
const SoundMgr::SfxConfig* SoundMgr::GetConfigByName(std::string_view sfxName) const {
    for (const SfxConfig& sfx : m_SfxConfigs) {
        if (sfx.m_SfxName == sfxName) return &sfx;
    }
    Log::Error(Concat("SoundMgr:No sfx named:", sfxName));
    return nullptr;
}

void SoundMgr::CreateAudioSourceForSfx(int createCount) {
    for (int i = 0; i < createCount; ++i) {
        auto& source = Object::Create("Sfx", &GetObject()).Add<AudioSource>();
        // SetSndEffect reaches just the sources that exist when it is called, so one made while
        // effects are off must start muted.
        source.SetMuted(!SndEffectOn);
        mSfxAudioSourcePool.emplace_back(&source);
    }
}

AudioSource& SoundMgr::GetOneAudioSourceFromPool() {
    if (mSfxAudioSourcePool.empty()) CreateAudioSourceForSfx(2);
    mInUseSfxAudioSourceList.push_back(mSfxAudioSourcePool.front());
    mSfxAudioSourcePool.pop_front();
    return *mInUseSfxAudioSourceList.back();
}

// The handle is taken by value because StopSoundEffect passes an element of the in-use list, which
// the erase below removes.
void SoundMgr::PushAudioSourceToPool(Handle<AudioSource> audioSource) {
    if (!audioSource) return;
    audioSource->SetClip(nullptr);
    std::erase(mInUseSfxAudioSourceList, audioSource.Get());
    mSfxAudioSourcePool.push_back(std::move(audioSource));
}

std::vector<Handle<AudioSource>> SoundMgr::AllSfxSources() const {
    auto all = mInUseSfxAudioSourceList;
    all.insert(all.end(), mSfxAudioSourcePool.begin(), mSfxAudioSourcePool.end());
    return all;
}

// Vibration

void SoundMgr::VibratePop() {
    Vibrate(EHaptic::Pop);
}

void SoundMgr::VibratePeek() {
    Vibrate(EHaptic::Peek);
}

void SoundMgr::VibrateNope() {
    Vibrate(EHaptic::Nope);
}

}  // namespace wm
