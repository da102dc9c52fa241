#include "scenes/game/ui_game_menu.h"

#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/events/event_mgr.h"
#include "scenes/game/game_logic.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_mgr.h"

namespace wm {

WM_COMPONENT(UIGameMenu, Component, m_UIRoot, m_Panel, m_SoundSlider, m_MusicSlider, m_RoleVoiceButton,
             m_RoleVoiceOnSprite, m_RoleVoiceOffSprite, OnSoundSliderValueChanged, OnMusicSliderValueChanged,
             OnRoleVoiceBtn, OnGameMenuCloseBtn, OnGameMenuReturnBtn, OnGameMenuQuitBtn);

namespace {

const Vec3 kOffScreen{0, -10, 0};
constexpr float kSlideSeconds = 0.3f;

}  // namespace

void UIGameMenu::OnStart() {
    mInstance = this;
    m_PanelInitPos = m_Panel->Position();
    m_UIRoot->SetActive(false);
}

void UIGameMenu::Show() {
    UIGameMenu* menu = mInstance;
    if (!menu || menu->m_UIRoot->IsActive() || menu->mLeft) return;
    menu->m_SoundSlider->SetValue(SoundMgr::GlobalSndEffectVolume);
    menu->m_MusicSlider->SetValue(SoundMgr::GlobalMusicVolume);
    menu->UpdateRoleSoundButtonState();
    menu->mClosing = false;
    menu->m_UIRoot->SetActive(true);
    menu->m_Panel->SetPosition(menu->m_PanelInitPos + kOffScreen);
    Tween::Move(*menu->m_Panel, menu->m_PanelInitPos, kSlideSeconds).Ease(EEase::OutBack);
}

void UIGameMenu::Hide() {
    UIGameMenu* menu = mInstance;
    if (!menu || !menu->m_UIRoot->IsActive() || std::exchange(menu->mClosing, true)) return;
    Tween::Move(*menu->m_Panel, menu->m_PanelInitPos + kOffScreen, kSlideSeconds).Ease(EEase::Linear);
    EventMgr::DelayAction(
        *menu, [menu] { menu->m_UIRoot->SetActive(false); }, 0.35f);
}

void UIGameMenu::UpdateRoleSoundButtonState() {
    m_RoleVoiceButton->GetObject().GetOrAdd<Image>().m_Sprite =
        RoleVoiceMgr::IsOn() ? m_RoleVoiceOnSprite : m_RoleVoiceOffSprite;
}

void UIGameMenu::OnSoundSliderValueChanged(float value) {
    SoundMgr::SetGlobalSndEffectVolume(value);
}

void UIGameMenu::OnMusicSliderValueChanged(float value) {
    SoundMgr::SetGlobalMusicVolume(value);
}

void UIGameMenu::OnRoleVoiceBtn() {
    RoleVoiceMgr::SetIsOn(!RoleVoiceMgr::IsOn());
    UpdateRoleSoundButtonState();
}

void UIGameMenu::Leave(bool saveGame) {
    if (std::exchange(mLeft, true)) return;
    Hide();
    GameLogic::LeaveLevel(saveGame);
}

}  // namespace wm
