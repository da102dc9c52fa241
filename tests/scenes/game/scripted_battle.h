#pragma once

#include "scenes/game/battle/gs_battle.h"
#include "tests/scenes/game/level_test.h"

namespace wm::test {

/// A battle whose operations the test writes itself, in place of those that the rules recorded.
class ScriptedBattleTest : public LevelTest {
protected:
    using Op = EBattleOperationType;
    static constexpr int kMe = 1;
    static constexpr int kEnemy = 2;

    /// Stands where a new battle waits for its first tap, with nothing to play yet. Both sides have these animals,
    /// each with 5 attack and 9 health; a card's id is 100 times its team plus its slot.
    void Begin(const std::vector<std::string>& animals);
    /// Appends an operation for the test to fill in.
    static BattleOperation& Then(Op type, int teamID = 0, int slot = 0, int value = 0);
    /// The player's tap on the scenery.
    void TapField();
    /// Plays all that is scripted, which must not wait for the player, and lets it come to rest.
    void PlayScript();

    static GS_Battle& BattleState() { return The<GS_Battle>(); }
    static UITeam& Row(int teamID) { return teamID == kMe ? *BattleState().m_RightTeam : *BattleState().m_LeftTeam; }
    static int Unplayed() { return BattleState().mBattleResult->Count(); }
    /// "hen 5/9, -, owl 5/2", from the front to the last card that is shown.
    static std::string ShownRow(int teamID);
};

}  // namespace wm::test
