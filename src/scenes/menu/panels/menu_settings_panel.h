#pragma once

#include "ui/sound/sound_settings_panel.h"

namespace wm {

/// The settings as the main menu shows them.
class MenuSettingsPanel : public SoundSettingsPanel {
public:
    static void Show();
    static void Hide();

    void OnOpenBtn() { Show(); }
    void OnCloseBtn() { Hide(); }

protected:
    void OnStart() override;

private:
    static inline Handle<MenuSettingsPanel> mInstance;
};

}  // namespace wm
