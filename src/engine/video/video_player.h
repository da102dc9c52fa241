#pragma once

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/graphics/texture.h"
#include "engine/video/video_clip.h"

namespace wm {

/// Plays a film into a texture, once, and holds its last frame. A frame is decoded only if it is really drawn.
class VideoPlayer : public Component {
public:
    /// Starts `m_Clip` from its beginning; without one nothing plays.
    void Play();
    void Stop();
    bool IsPlaying() const { return mPlaying; }
    /// Seconds into the film.
    float Time() const { return mTime; }

    /// The texture that shows the film, of `m_Clip`'s size; null without a clip. It is the same from one `Play` to
    /// the next, until the clip is another.
    const Asset<Texture>& Picture();

    Asset<VideoClip> m_Clip;
    Handle<AudioSource> m_AudioSource;  ///< Plays the sound track; with none the film is silent.
    bool m_PlayOnEnable = false;

protected:
    void OnEnable() override;
    void OnFrame() override;
    void OnDisable() override { Stop(); }

private:
    bool IsSoundPlaying() const;
    void ShowFrameAt(float seconds);

    Asset<VideoClip> mShownClip;
    Asset<Texture> mPicture;
    std::shared_ptr<int> mFrame;  ///< Shared with the texture, which can outlive the player.
    float mTime = 0;
    bool mPlaying = false;
};

}  // namespace wm
