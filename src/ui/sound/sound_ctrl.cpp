/*
 * Ties the audio sources of one object to one switch of SoundMgr. OnStart applies the switch and
 * then subscribes to its event, so a later change mutes or unmutes the same sources. PlayClip,
 * StopClip and StopAll work on that list too.
 */
#include "ui/sound/sound_ctrl.h"

#include "engine/audio/audio_source.h"
#include "engine/base/error.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(SoundCtrl, Component, mSoundType, StopAll);

bool IsSwitchedOn(ESoundType type) {
    switch (type) {
        case ESoundType::EST_Sound: return SoundMgr::SndEffectOn;
        case ESoundType::EST_Music: return SoundMgr::MusicOn;
        case ESoundType::EST_Vibrate: return SoundMgr::VibrateTouchFeedBackOn;
    }
    return false;
}

void SoundCtrl::OnStart() {
    UpdateSoundState();
    EventMgr::AddEventHandler(SoundMgr::kSwitchChanged, {this, &SoundCtrl::UpdateSoundState});
}

void SoundCtrl::UpdateSoundState() {
    // Gathered while the list is empty, so a source added to the object afterwards is not picked
    // up.
    if (mAudioSrc.empty()) std::ranges::copy(GetObject().GetAll<AudioSource>(), std::back_inserter(mAudioSrc));
    if (mSoundType == ESoundType::EST_Vibrate) return;
    for (const auto& source : mAudioSrc) source->SetMuted(!IsSwitchedOn(mSoundType));
}

void SoundCtrl::PlayClip(Asset<AudioClip> clip, bool loop) {
    if (mAudioSrc.empty()) return;
    // The index moves before it is used: three sources are taken as 1, 2, 0, and a fourth clip
    // replaces the first.
    curClipIdx = (curClipIdx + 1) % Count(mAudioSrc);
    AudioSource& source = *mAudioSrc[curClipIdx];
    source.SetClip(std::move(clip));
    source.SetLooping(loop);
    source.Play();
}

void SoundCtrl::StopClip(const Asset<AudioClip>& clip) {
    for (const auto& source : mAudioSrc) {
        if (source->Clip() == clip) return source->Stop();
    }
}

void SoundCtrl::StopAll() {
    for (const auto& source : mAudioSrc) source->Stop();
}

}  // namespace wm
