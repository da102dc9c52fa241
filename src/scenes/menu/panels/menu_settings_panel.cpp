/*
 * Routes the static Show and Hide to the settings panel that registered itself in OnStart; before
 * that, both do nothing.
 */
#include "scenes/menu/panels/menu_settings_panel.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(MenuSettingsPanel, SoundSettingsPanel, OnOpenBtn, OnCloseBtn);

void MenuSettingsPanel::OnStart() {
    SoundSettingsPanel::OnStart();
    mInstance = this;
}

void MenuSettingsPanel::Show() {
    if (mInstance) mInstance->Open();
}

void MenuSettingsPanel::Hide() {
    if (mInstance) mInstance->Close();
}

}  // namespace wm
