#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace wm {

class AudioSource;

/// Lets the cards speak, in turn when several want to at once. It lives from the first scene on and keeps each voice
/// that it has loaded.
class RoleVoiceMgr : public Component {
public:
    /// Fired whenever the switch is set.
    static constexpr char kStateChanged[] = "RoleVoiceStateChanged";

    /// The start-up step, once the manager exists and the tables are loaded.
    static void Init();

    /// Queues the card's line, unless voices or effects are switched off.
    static void PlayCardSound(uint32_t cardID);
    /// A line that has begun is finished.
    static void ClearQueuedSound();

    static void PreloadCardVoice(uint32_t cardID);
    static void PreloadCardVoice(const std::vector<uint32_t>& cardIDs);

    static bool IsOn() { return mIsOn; }
    static void SetIsOn(bool isOn);

protected:
    void OnCreate() override { mInstance = this; }
    void OnFrame() override;

private:
    static inline Handle<RoleVoiceMgr> mInstance;
    static inline bool mIsOn = true;

    Handle<AudioSource> mAudioSource;
    std::map<uint32_t, Asset<AudioClip>> mAudioClipDic;
    std::deque<Asset<AudioClip>> mAudioClipQueue;
};

}  // namespace wm
