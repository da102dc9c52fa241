/*
 * Drives a texture from the clock of a film. Picture builds the texture and its decoder when
 * m_Clip has changed, Play starts from 0, and OnFrame advances mTime until it reaches the length.
 * The number in mFrame is the link: ShowFrameAt writes it, and the texture's paint function reads
 * it to decode that frame.
 */
#include "engine/video/video_player.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(VideoPlayer, Component, m_Clip, m_AudioSource, m_PlayOnEnable, Play, Stop);

void VideoPlayer::OnEnable() {
    if (m_PlayOnEnable) Play();
}

const Asset<Texture>& VideoPlayer::Picture() {
    if (mShownClip == m_Clip) return mPicture;
    // Must come before mShownClip changes, since IsSoundPlaying recognizes the old film's sound by
    // it.
    Stop();
    mShownClip = m_Clip;
    mPicture.reset();
    if (m_Clip && m_Clip->HasFrames()) {
        mFrame = std::make_shared<int>(0);
        const auto paint = [decoder = std::make_shared<VideoDecoder>(m_Clip), frame = mFrame](int) {
            return decoder->Picture(*frame);
        };
        mPicture = std::make_shared<Texture>(m_Clip->Width(), m_Clip->Height(),
                                             Texture::Source{.paint = paint, .opaque = true, .mainThreadOnly = true});
    }
    return mPicture;
}

void VideoPlayer::Play() {
    if (!Picture() || !IsActiveAndEnabled()) return;
    mPlaying = true;
    ShowFrameAt(0);
    if (m_AudioSource && m_Clip->Sound()) {
        m_AudioSource->SetClip(m_Clip->Sound());
        m_AudioSource->Play();
    }
}

void VideoPlayer::Stop() {
    if (IsSoundPlaying()) m_AudioSource->Stop();
    mPlaying = false;
}

bool VideoPlayer::IsSoundPlaying() const {
    // A source that has since been given another clip does not count, so Stop leaves that sound
    // alone.
    return mShownClip && m_AudioSource && m_AudioSource->Clip() == mShownClip->Sound() && m_AudioSource->IsPlaying();
}

void VideoPlayer::OnFrame() {
    if (!mPlaying) return;
    // The sound keeps the time, so that a slow frame does not leave the picture behind it.
    ShowFrameAt(IsSoundPlaying() ? m_AudioSource->Time() : mTime + Time::UnscaledDelta());
    mPlaying = mTime < mShownClip->Length();
}

void VideoPlayer::ShowFrameAt(float seconds) {
    mTime = std::min(seconds, mShownClip->Length());
    const int frame = mShownClip->FrameAt(mTime);
    // Several updates can fall within one film frame; the texture is then left as it is.
    if (frame != *mFrame) mPicture->Invalidate();
    *mFrame = frame;
}

}  // namespace wm
