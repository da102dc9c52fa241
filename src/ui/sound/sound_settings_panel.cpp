/*
 * Slides a sound settings panel in and out and passes its controls on to SoundMgr and
 * RoleVoiceMgr. Open copies the current settings into the controls before it shows them, and a
 * slider's change then goes straight to the SoundMgr setter. OnStart must run before either slide,
 * because it records the resting position they are measured from.
 */
#include "ui/sound/sound_settings_panel.h"

#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {
namespace {

constexpr Vec3 kOffScreen{0, -10, 0};
constexpr float kSlideSeconds = 0.3f;

}  // namespace

WM_COMPONENT(SoundSettingsPanel, Component, m_UIRoot, m_Panel, m_SoundSlider, m_MusicSlider, m_RoleVoiceButton,
             m_RoleVoiceOnSprite, m_RoleVoiceOffSprite, OnSoundSliderValueChanged, OnMusicSliderValueChanged,
             OnRoleVoiceBtn);

void SoundSettingsPanel::OnStart() {
    m_PanelInitPos = m_Panel->Position();
    m_UIRoot->SetActive(false);
}

void SoundSettingsPanel::Open() {
    if (m_UIRoot->IsActive()) return;
    m_SoundSlider->SetValue(SoundMgr::GlobalSndEffectVolume);
    m_MusicSlider->SetValue(SoundMgr::GlobalMusicVolume);
    UpdateRoleSoundButtonState();
    m_UIRoot->SetActive(true);
    // The slide starts 10 units below the resting place, and OutBack carries the panel slightly
    // past it before it settles.
    m_Panel->SetPosition(m_PanelInitPos + kOffScreen);
    Tween::Move(*m_Panel, m_PanelInitPos, kSlideSeconds).Ease(EEase::OutBack);
}

void SoundSettingsPanel::Close() {
    if (!m_UIRoot->IsActive() || mClosing.IsRunning()) return;
    Tween::Move(*m_Panel, m_PanelInitPos + kOffScreen, kSlideSeconds).Ease(EEase::Linear);
    // The root is hidden 0.05 seconds after the 0.3 second slide ends, so the slide is seen whole.
    // Until then a second Close is ignored, and so is Open.
    mClosing = DelayCall(0.35f, [this] { m_UIRoot->SetActive(false); });
}

void SoundSettingsPanel::OnSoundSliderValueChanged(float value) {
    SoundMgr::SetGlobalSndEffectVolume(value);
}

void SoundSettingsPanel::OnMusicSliderValueChanged(float value) {
    SoundMgr::SetGlobalMusicVolume(value);
}

void SoundSettingsPanel::OnRoleVoiceBtn() {
    RoleVoiceMgr::SetIsOn(!RoleVoiceMgr::IsOn());
    UpdateRoleSoundButtonState();
}

void SoundSettingsPanel::UpdateRoleSoundButtonState() {
    m_RoleVoiceButton->GetObject().GetOrAdd<Image>().m_Sprite =
        RoleVoiceMgr::IsOn() ? m_RoleVoiceOnSprite : m_RoleVoiceOffSprite;
}

}  // namespace wm
