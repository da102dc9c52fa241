#pragma once

#include "engine/core/component.h"
#include "engine/graphics/sprite.h"

namespace wm {

class Button;
class Slider;

/// The base of the dialogs that slide up with the two volumes and the switch for the cards' voices. It starts hidden,
/// and counts as open until it has slid out again.
class SoundSettingsPanel : public Component {
public:
    void OnSoundSliderValueChanged(float value);
    void OnMusicSliderValueChanged(float value);
    void OnRoleVoiceBtn();
    void UpdateRoleSoundButtonState();

    Handle<Object> m_UIRoot;
    Handle<Object> m_Panel;
    Handle<Slider> m_SoundSlider;
    Handle<Slider> m_MusicSlider;
    Handle<Button> m_RoleVoiceButton;
    Asset<Sprite> m_RoleVoiceOnSprite;
    Asset<Sprite> m_RoleVoiceOffSprite;

protected:
    void OnStart() override;

    void Open();
    void Close();

private:
    Vec3 m_PanelInitPos;
    Job mClosing;
};

}  // namespace wm
