/*
 * Plays a film through components added at start, keeps it fitted to the canvas, and then loads
 * the login scene. The end of the film and the skip button share Leave.
 */
#include "services/title/intro_mgr.h"

#include "engine/canvas/canvas.h"
#include "engine/core/reflection.h"
#include "foundation/view/scene_loader.h"
#include "ui/sound/sound_mgr.h"

namespace wm {
namespace {

constexpr float kShortestStay = 10;

}  // namespace

WM_COMPONENT(IntroMgr, Component, m_VideoClip, m_Display, OnClickSkipBtn);

void IntroMgr::OnStart() {
    SoundMgr::StopMusic(true);
    mVideoPlayer = &GetObject().Add<VideoPlayer>();
    mAudioSource = &GetObject().Add<AudioSource>();
    mVideoPlayer->m_Clip = m_VideoClip;
    mVideoPlayer->m_AudioSource = mAudioSource;
    m_Display->m_Texture = mVideoPlayer->Picture();
    m_Display->SetEnabled(m_Display->m_Texture != nullptr);  // None for a damaged film.
    FitDisplay();
    mVideoPlayer->Play();
}

void IntroMgr::OnFrame() {
    FitDisplay();  // A window can be resized.
    mTime += Time::Delta();
    // Both conditions must hold: a 4 second film leaves after 10 seconds, a 30 second one at its
    // end.
    if (mVideoPlayer->IsPlaying() || mTime <= kShortestStay) return;
    Log::Info("视频播放完毕，切换场景");
    Leave();
}

void IntroMgr::FitDisplay() {
    if (!m_Display->m_Texture) return;
    const Vec2 canvas = Canvas::RootOf(m_Display->GetObject())->GetObject().Layout()->Size();
    const Vec2 video(m_VideoClip->Width(), m_VideoClip->Height());
    // The smaller ratio keeps the whole picture visible. A 500 by 200 film on a 1000 by 800 canvas
    // is doubled to 1000 by 400.
    m_Display->GetObject().Layout()->SetSize(video * std::min(canvas.x / video.x, canvas.y / video.y));
}

void IntroMgr::Leave() {
    // Restarting the count keeps OnFrame from calling Leave again on every frame while the scene
    // switches.
    mTime = 0;
    if (!SceneLoader::IsSwitching()) SceneLoader::LoadScene("Login");  // Asking again would begin the switch anew.
}

}  // namespace wm
