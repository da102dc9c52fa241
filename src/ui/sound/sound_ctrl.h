#pragma once

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/base/enum_names.h"
#include "engine/core/component.h"

namespace wm {

class AudioSource;

/// One of the sound manager's three switches.
BOOST_DEFINE_ENUM_CLASS(ESoundType, EST_Sound, EST_Music, EST_Vibrate)

bool IsSwitchedOn(ESoundType type);

/// Mutes the audio sources of its object while a switch is off, and plays clips on them in turn.
class SoundCtrl : public Component {
public:
    void UpdateSoundState();
    void PlayClip(Asset<AudioClip> clip, bool loop);
    /// The first source that has it.
    void StopClip(const Asset<AudioClip>& clip);
    void StopAll();

    ESoundType mSoundType = ESoundType::EST_Sound;

protected:
    void OnStart() override;

private:
    std::vector<Handle<AudioSource>> mAudioSrc;
    int curClipIdx = 0;
};

}  // namespace wm
