/*
 * Removes the cheat panel outside the editor, and ends a shop turn with a battle result that is
 * fixed beforehand.
 */
#include "scenes/game/debug/game_debug_menu.h"

#include "engine/base/device.h"
#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(GameDebugMenu, Component, m_GameLogic, m_Shop, 点击加金币按钮, 点击加命按钮, 点击减命按钮, 点击加奖杯按钮,
             点击减奖杯按钮, 下一回合必胜按钮, 下一回合必败按钮, 下一回和平局按钮);

void GameDebugMenu::OnStart() {
    if (!Device::IsEditor()) GetObject().Destroy();
}

void GameDebugMenu::EndTurnWith(EGameResult result) {
    // Checked first, so that a refused press leaves no forced result behind for a later turn.
    if (!m_Shop->TakesCommands()) return;
    GameLogic::GameCoreLogic()->DebugSetNextRoundResult(result);
    m_Shop->OnEndTurnBtn();
}

}  // namespace wm
