#pragma once

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "engine/core/component.h"

namespace wm {

class AudioSource;

BOOST_DEFINE_ENUM_CLASS(ESoundPriority, NotImportant, Normal, Important, MostImportant)

/// The game's music, sound effects and vibration. It lives from the first scene on, picks each scene's music from its
/// list and keeps the player's switches and volumes. Without it only vibration works.
class SoundMgr : public Component {
public:
    /// The music of one scene, played in order and round again. That of "Start" plays when the manager starts.
    struct BgmConfig {
        std::string m_SceneName;
        std::vector<Asset<AudioClip>> m_MusicList;
        float m_Volume = 1;
        bool m_AutoPlay = true;
        int m_NextPlayingIndex = 0;
    };

    struct SfxConfig {
        std::string m_SfxName;
        Asset<AudioClip> m_Sfx;
        ESoundPriority m_Priority = ESoundPriority::Normal;
    };

    /// Fired by each of the three switches' setters.
    static constexpr char kSwitchChanged[] = "OnSndOnOffChanged";

    static inline Handle<SoundMgr> Instance;

    // The settings. The setters below also apply and save them.

    static inline bool MusicOn = true;
    static inline bool SndEffectOn = true;
    static inline bool VibrateTouchFeedBackOn = true;
    static inline float GlobalMusicVolume = 1;
    static inline float GlobalSndEffectVolume = 1;

    static void SetMusic(bool on);
    static void SetSndEffect(bool on);
    static void SetVibrateFeedback(bool on);
    /// A volume of 0 also turns the switch off, and any other turns it on.
    static void SetGlobalMusicVolume(float volume);
    static void SetGlobalSndEffectVolume(float volume);

    // Effects. While they are switched off they still play, muted.

    static void PlaySoundEffect(std::string_view sfxName, float volume = 1, bool loop = false);
    /// Plays the caller's own source at the effect volume.
    static void PlaySoundEffect(AudioSource* audio, bool isRandomVolume, float minVolume, float maxVolume);
    /// Stops the oldest playing instance.
    static void StopSoundEffect(std::string_view sfxName);

    // Music. Every fade moves by one unit of volume a second.

    static bool IsMusicPlaying();
    static float GetMusicVolume();
    /// `cfg` is one of `m_BgmConfigs`.
    static void PlayMusic(BgmConfig* cfg, bool crossFade);
    static void PlayMusic(const Asset<AudioClip>& clip, bool crossFade, float atVolume);
    static void StopMusic(bool fadeOut);
    /// The music goes on, silent.
    static void FadeOutMusic();
    /// Upwards only, and not scaled by the global volume: for the volume read before `FadeOutMusic`.
    static void FadeInMusic(float toVolume);
    /// To this share of the global volume.
    static void FadeMusicVolume(float toVolume);

    // Vibration

    static void VibratePop();
    static void VibratePeek();
    static void VibrateNope();
    static void PlayTouchFeedBack() { VibratePop(); }

    std::vector<BgmConfig> m_BgmConfigs;
    std::vector<SfxConfig> m_SfxConfigs;

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnFrame() override;

private:
    const SfxConfig* GetConfigByName(std::string_view sfxName) const;
    void CreateAudioSourceForSfx(int createCount);
    AudioSource& GetOneAudioSourceFromPool();
    void PushAudioSourceToPool(Handle<AudioSource> audioSource);
    std::vector<Handle<AudioSource>> AllSfxSources() const;

    /// The music source, once the manager has started.
    static AudioSource* Music();
    void OnSceneLoaded(const std::string& scene);
    void AdvanceAtEndOfTrack();
    void StartClip(const Asset<AudioClip>& clip, float volume);
    Routine CrossFade(Asset<AudioClip> clip, float target);
    Routine Fade(float from, float to);
    void BeginTransition(Routine transition);
    Routine FadeOutAndStop();

    Handle<AudioSource> mBgmAudioSource;
    BgmConfig* m_CurPlayingBgmConfig = nullptr;
    Job mTransition;  ///< A cross-fade, or the fade before a stop.
    bool mMusicIsPlaying = false;
    bool mFadedOut = false;  ///< Between FadeOutMusic and the next wish for a volume.
    std::deque<Handle<AudioSource>> mSfxAudioSourcePool;
    std::vector<Handle<AudioSource>> mInUseSfxAudioSourceList;
};

}  // namespace wm
