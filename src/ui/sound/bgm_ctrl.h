#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace wm {

class AudioSource;

/// A music player for a scene that does without the sound manager: a fixed list of pieces on its object's source.
class BgmCtrl : public Component {
public:
    enum class EBgmIndex { MENU, GAME_A, GAME_B };

    static inline Handle<BgmCtrl> instance;

    /// Fades out, and then plays that piece at the stored volume.
    void SwitchBgmByIndex(EBgmIndex index) { StartRoutine(FadeTo(index)); }
    AudioSource* GetBmgAS() const;
    void StartPlayMusic() { musicStarted = true; }

    std::vector<Asset<AudioClip>> bgmList;
    float fadeSpeed = 0.8f;
    bool musicStarted = false;
    EBgmIndex bgmIndex = EBgmIndex::MENU;

protected:
    void OnCreate() override { instance = this; }
    void OnStart() override;

private:
    void Play(EBgmIndex index);
    Routine FadeTo(EBgmIndex index);

    Handle<AudioSource> audioSrc;
};

}  // namespace wm
