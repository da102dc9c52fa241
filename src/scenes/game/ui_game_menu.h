#pragma once

#include "ui/sound/sound_settings_panel.h"

namespace wm {

/// The menu inside a level: volumes, the cards' voices, and the two ways out. The game goes on behind it.
class UIGameMenu : public SoundSettingsPanel {
public:
    static void Show();
    static void Hide();

    void OnGameMenuCloseBtn() { Hide(); }
    /// The level is resumed when it is next entered.
    void OnGameMenuReturnBtn() { Leave(true); }
    void OnGameMenuQuitBtn() { Leave(false); }

protected:
    void OnStart() override;

private:
    void Leave(bool saveGame);

    static inline Handle<UIGameMenu> mInstance;

    bool mLeft = false;
};

}  // namespace wm
