#pragma once

#include <memory>

#include "foundation/logic_state_machine.h"
#include "rules/game_core_logic.h"

namespace wm {

/// The spine of the game scene: it enters the chosen level through the rules, fills the blackboard, and lets the
/// states "Shop" and "Battle" take turns.
class GameLogic : public LogicStateMachine {
public:
    static constexpr char kShop[] = "Shop";
    static constexpr char kBattle[] = "Battle";

    static inline Handle<GameLogic> Instance;

    /// The door to the rules; null outside the scene and once the player has chosen to leave it.
    static wm::GameCoreLogic* GameCoreLogic() { return Instance ? Instance->mGameCoreLogic.get() : nullptr; }

    /// Ends the running game, saved or dropped, stops all playback, clears the blackboard and returns to the menu.
    static void LeaveLevel(bool saveGame);
    static void ReturnToMenu();

    bool IsInShop() const { return IsIn(kShop); }
    bool IsInBattle() const { return IsIn(kBattle); }

    bool WillShowInterstitialAdThisRound() const;
    void CheckAndPreloadInterstialAd() const;

    std::unique_ptr<wm::GameCoreLogic> mGameCoreLogic;

protected:
    void OnStart() override;

private:
    bool IsIn(std::string_view stateName) const;
    bool EnterLevel();
};

}  // namespace wm
