#pragma once

#include "scenes/game/game_logic.h"
#include "scenes/game/shop/gs_shop.h"

namespace wm {

/// The cheat panel: coins, lives, trophies, and the result of the next battle. Without `--editor` it removes itself
/// before it is first drawn.
class GameDebugMenu : public Component {
public:
    void 点击加金币按钮() { m_Shop->DebugAddCoin(3); }
    void 点击加命按钮() { m_Shop->DebugChangeLifeCount(1); }
    void 点击减命按钮() { m_Shop->DebugChangeLifeCount(-1); }
    void 点击加奖杯按钮() { m_Shop->DebugChangeWinCount(1); }
    void 点击减奖杯按钮() { m_Shop->DebugChangeWinCount(-1); }
    void 下一回合必胜按钮() { EndTurnWith(EGameResult::Win); }
    void 下一回合必败按钮() { EndTurnWith(EGameResult::Lose); }
    void 下一回和平局按钮() { EndTurnWith(EGameResult::Draw); }

    Handle<GameLogic> m_GameLogic;
    Handle<GS_Shop> m_Shop;

protected:
    void OnStart() override;

private:
    void EndTurnWith(EGameResult result);
};

}  // namespace wm
