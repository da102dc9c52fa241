#pragma once

#include "engine/canvas/image.h"
#include "engine/video/video_player.h"

namespace wm {

/// Plays the intro, whole and letter-boxed, and goes on to the title screen: when it has ended and ten seconds have
/// passed, or when the player skips it.
class IntroMgr : public Component {
public:
    void OnClickSkipBtn() { Leave(); }

    Asset<VideoClip> m_VideoClip;
    Handle<RawImage> m_Display;

protected:
    void OnStart() override;
    void OnFrame() override;

private:
    void FitDisplay();
    void Leave();

    Handle<VideoPlayer> mVideoPlayer;
    Handle<AudioSource> mAudioSource;
    float mTime = 0;
};

}  // namespace wm
