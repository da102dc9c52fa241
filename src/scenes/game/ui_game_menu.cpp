/*
 * Opens and closes the level's menu through its started instance, and lets that instance leave the
 * level only once.
 */
#include "scenes/game/ui_game_menu.h"

#include "engine/core/reflection.h"
#include "scenes/game/game_logic.h"

namespace wm {

WM_COMPONENT(UIGameMenu, SoundSettingsPanel, OnGameMenuCloseBtn, OnGameMenuReturnBtn, OnGameMenuQuitBtn);

void UIGameMenu::OnStart() {
    SoundSettingsPanel::OnStart();
    mInstance = this;
}

void UIGameMenu::Show() {
    if (mInstance && !mInstance->mLeft) mInstance->Open();
}

void UIGameMenu::Hide() {
    if (mInstance) mInstance->Close();
}

void UIGameMenu::Leave(bool saveGame) {
    // `exchange` returns the old flag: the first call gets false and goes on, a later one gets
    // true and stops.
    if (std::exchange(mLeft, true)) return;
    Hide();
    GameLogic::LeaveLevel(saveGame);
}

}  // namespace wm
