// Components that scene files put on buttons to tie them to the sound settings. No code calls them.

#include "engine/canvas/button.h"
#include "engine/canvas/toggle.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "ui/sound/role_voice_mgr.h"
#include "ui/sound/sound_ctrl.h"
#include "ui/sound/sound_mgr.h"
#include "ui/widgets/show_sprite.h"

namespace wm {

/// Gives a button's click, or a toggle's turning on, a sound and a vibration.
class PlayButtonClickSound : public Component {
public:
    void PlaySoundEffect() const {
        if (!m_SoundName.empty()) SoundMgr::PlaySoundEffect(m_SoundName);
        SoundMgr::PlayTouchFeedBack();
    }

    std::string m_SoundName = "ButtonClick";

protected:
    void OnStart() override {
        if (auto* button = GetObject().Get<Button>()) {
            button->m_OnClick.Add(*this, [this] { PlaySoundEffect(); });
        } else if (auto* toggle = GetObject().Get<Toggle>()) {
            toggle->m_OnValueChanged.Add(*this, [this](bool on) {
                if (on) PlaySoundEffect();
            });
        }
    }
};
WM_COMPONENT(PlayButtonClickSound, Component, m_SoundName, PlaySoundEffect);

/// Flips one of the sound manager's switches and shows it. It does not follow changes made elsewhere.
class SoundBtn : public Component {
public:
    void OnButtonClicked() const {
        const bool on = !IsSwitchedOn(m_SoundType);
        if (m_SoundType == ESoundType::EST_Sound) SoundMgr::SetSndEffect(on);
        if (m_SoundType == ESoundType::EST_Music) SoundMgr::SetMusic(on);
        if (m_SoundType == ESoundType::EST_Vibrate) SoundMgr::SetVibrateFeedback(on);
        UpdateImage();
    }

    Asset<Sprite> m_ImageSoundOn;
    Asset<Sprite> m_ImageSoundOff;
    ESoundType m_SoundType = ESoundType::EST_Sound;

protected:
    void OnStart() override {
        UpdateImage();
        if (auto* button = GetObject().Get<Button>()) button->m_OnClick.Add(*this, [this] { OnButtonClicked(); });
    }

private:
    void UpdateImage() const { ShowSprite(GetObject(), IsSwitchedOn(m_SoundType) ? m_ImageSoundOn : m_ImageSoundOff); }
};
WM_COMPONENT(SoundBtn, Component, m_ImageSoundOn, m_ImageSoundOff, m_SoundType, OnButtonClicked);

/// Flips the switch of the cards' voices, and shows it whoever sets it.
class UIRoleVoiceSwitchButton : public Component {
public:
    void OnButtonClicked() const {
        RoleVoiceMgr::SetIsOn(!RoleVoiceMgr::IsOn());
        UpdateState();
    }

    Asset<Sprite> m_SpriteOn;
    Asset<Sprite> m_SpriteOff;

protected:
    void OnStart() override {
        if (auto* button = GetObject().Get<Button>()) button->m_OnClick.Add(*this, [this] { OnButtonClicked(); });
    }
    void OnEnable() override {
        UpdateState();
        EventMgr::AddEventHandler(RoleVoiceMgr::kStateChanged, OnRoleVoiceStateChanged());
    }
    void OnDisable() override { EventMgr::RemoveEventHandler(RoleVoiceMgr::kStateChanged, OnRoleVoiceStateChanged()); }

private:
    EventCallBack OnRoleVoiceStateChanged() { return {this, &UIRoleVoiceSwitchButton::UpdateState}; }
    void UpdateState() const { ShowSprite(GetObject(), RoleVoiceMgr::IsOn() ? m_SpriteOn : m_SpriteOff); }
};
WM_COMPONENT(UIRoleVoiceSwitchButton, Component, m_SpriteOn, m_SpriteOff, OnButtonClicked);

}  // namespace wm
