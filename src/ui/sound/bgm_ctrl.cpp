/*
 * Plays one piece at a time on the object's audio source, at the volume held in the preferences. A
 * switch lowers only the source's volume, so Play can read the stored one again for the next
 * piece.
 */
#include "ui/sound/bgm_ctrl.h"

#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/save/crypto_prefs.h"

namespace wm {

namespace {

constexpr char kVolumeKey[] = "AudioVol";

}  // namespace

WM_COMPONENT(BgmCtrl, Component, bgmList, fadeSpeed);

AudioSource* BgmCtrl::GetBmgAS() const {
    return audioSrc;
}

void BgmCtrl::OnStart() {
    audioSrc = GetObject().Get<AudioSource>();
    // Has to come before Play, which reads this volume.
    if (!CryptoPrefs::GetBool("NotFirstLogin")) CryptoPrefs::SetFloat(kVolumeKey, 1);
    Play(bgmIndex);
}

void BgmCtrl::Play(EBgmIndex index) {
    const int at = static_cast<int>(index);
    audioSrc->SetClip(InRange(bgmList, at) ? bgmList[at] : nullptr);
    audioSrc->SetVolume(CryptoPrefs::GetFloat(kVolumeKey));
    audioSrc->Play();
}

Routine BgmCtrl::FadeTo(EBgmIndex index) {
    // From full volume, a fadeSpeed of 0.8 takes 1.25 seconds. At volume 0 the next piece starts
    // at once.
    while (audioSrc->Volume() > 0) {
        Log::Info(Concat("audioSrc.volume------", audioSrc->Volume()));
        co_await NextFrame();
        audioSrc->SetVolume(audioSrc->Volume() - Time::Delta() * fadeSpeed);
    }
    Play(index);
}

}  // namespace wm
