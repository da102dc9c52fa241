#pragma once

#include "engine/canvas/button.h"
#include "engine/canvas/slider.h"

namespace wm {

/// The menu inside a level: volumes, the cards' voices, and the two ways out. The game goes on behind it.
class UIGameMenu : public Component {
public:
    static void Show();
    static void Hide();

    void UpdateRoleSoundButtonState();
    void OnSoundSliderValueChanged(float value);
    void OnMusicSliderValueChanged(float value);
    void OnRoleVoiceBtn();
    void OnGameMenuCloseBtn() { Hide(); }
    /// The level is resumed when it is next entered.
    void OnGameMenuReturnBtn() { Leave(true); }
    void OnGameMenuQuitBtn() { Leave(false); }

    Handle<Object> m_UIRoot;
    Handle<Object> m_Panel;
    Handle<Slider> m_SoundSlider;
    Handle<Slider> m_MusicSlider;
    Handle<Button> m_RoleVoiceButton;
    Asset<Sprite> m_RoleVoiceOnSprite;
    Asset<Sprite> m_RoleVoiceOffSprite;

protected:
    void OnStart() override;

private:
    void Leave(bool saveGame);

    static inline Handle<UIGameMenu> mInstance;

    Vec3 m_PanelInitPos;
    bool mClosing = false;
    bool mLeft = false;
};

}  // namespace wm
