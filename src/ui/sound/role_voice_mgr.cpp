/*
 * Turns requests for a card's voice into a queue that OnFrame empties into one audio source. The
 * static calls reach the component through mInstance; before it exists, nothing is loaded or
 * queued. Loaded clips are kept by card, so a repeated line needs no new lookup.
 */
#include "ui/sound/role_voice_mgr.h"

#include "engine/audio/audio_source.h"
#include "engine/core/reflection.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/events/event_mgr.h"
#include "foundation/helpers/h_objects.h"
#include "foundation/save/crypto_prefs.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

namespace {

constexpr char kSwitchKey[] = "IsRoleVoiceSwitchOn";
/// After this many seconds the next line starts over the one that is playing.
constexpr float kLongestTurn = 1;

}  // namespace

WM_COMPONENT(RoleVoiceMgr, Component);

void RoleVoiceMgr::Init() {
    mIsOn = CryptoPrefs::GetBool(kSwitchKey, true);
    if (!mInstance) return;
    auto& source = mInstance->GetObject().GetOrAdd<AudioSource>();
    source.m_PlayOnEnable = false;
    source.SetLooping(false);
    source.SetVolume(1);
    // The component starts with the saved switch, even if it was set before the source existed.
    source.SetMuted(!mIsOn);
    mInstance->mAudioSource = &source;
}

void RoleVoiceMgr::PreloadCardVoice(uint32_t cardID) {
    if (!mInstance || mInstance->mAudioClipDic.contains(cardID)) return;
    const auto* card = StaticDataMgr::Instance().CardDataMap.Find(cardID);
    if (!card || card->Sound.empty()) return;
    // A clip that fails to load is not stored, so the next request tries again.
    if (auto clip = H::GetResource<AudioClip>(card->Sound, "CardSound")) mInstance->mAudioClipDic[cardID] = clip;
}

void RoleVoiceMgr::PreloadCardVoice(const std::vector<uint32_t>& cardIDs) {
    for (const uint32_t cardID : cardIDs) PreloadCardVoice(cardID);
}

void RoleVoiceMgr::PlayCardSound(uint32_t cardID) {
    if (!mInstance || !mIsOn || !SoundMgr::SndEffectOn) return;
    // Loads on the spot if no preload came first. A card without a sound adds no clip and is then
    // not queued.
    PreloadCardVoice(cardID);
    const auto& clips = mInstance->mAudioClipDic;
    if (clips.contains(cardID)) mInstance->mAudioClipQueue.push_back(clips.at(cardID));
}

void RoleVoiceMgr::ClearQueuedSound() {
    if (mInstance) mInstance->mAudioClipQueue.clear();
}

void RoleVoiceMgr::SetIsOn(bool isOn) {
    mIsOn = isOn;
    // Mutes rather than stops, and leaves the queue alone: waiting lines are still taken from it,
    // unheard.
    if (mInstance && mInstance->mAudioSource) mInstance->mAudioSource->SetMuted(!isOn);
    CryptoPrefs::SetBool(kSwitchKey, isOn);
    // Fired last, so that handlers find the new state already in force and stored.
    EventMgr::FireEvent(kStateChanged);
}

void RoleVoiceMgr::OnFrame() {
    if (!mAudioSource || mAudioClipQueue.empty()) return;
    // At most one line is taken a frame, so cards that ask together do not all start at once.
    if (mAudioSource->IsPlaying() && mAudioSource->Time() <= kLongestTurn) return;
    mAudioSource->PlayOneShot(mAudioClipQueue.front());
    mAudioClipQueue.pop_front();
}

}  // namespace wm
