/*
 * Puts a hand-written script in the place of a battle's recorded result and plays it on the real
 * screen. Begin has to come first: it enters the battle, swaps in an empty result and fills both
 * rows. After that Then adds operations to this result, and PlayScript plays them and empties it,
 * so that another script can follow.
 */
#include "tests/scenes/game/scripted_battle.h"

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "scenes/game/game_data_center.h"

namespace wm::test {

void ScriptedBattleTest::Begin(const std::vector<std::string>& animals) {
    Resume({.coins = 0, .team = animals});
    mPlayer->Act({EShopMove::EndTurn});
    // Swapped only after the turn has ended, so that what the rules recorded for this battle is
    // replaced.
    BattleState().mBattleResult = std::make_shared<BattleResult>();
    for (const int teamID : {kMe, kEnemy}) {
        Row(teamID).Cards().clear();
        for (const CardPtr& member : GameDataCenter::TeamCardList) {
            // Each row gets clones, so that changing a card in one row leaves the other row and
            // the saved team alone. Index 3 gets id 103 on one side and 203 on the other.
            GameCard& card = *Row(teamID).Cards().emplace_back(member->Clone());
            card.ID = static_cast<uint32_t>(100 * teamID + card.Index);
            card.TeamID = teamID;
            card.Position = teamID == kMe ? ECardPosition::Team1 : ECardPosition::Team2;
            card.SetAtk(5);
            card.SetHp(9);
        }
        Row(teamID).LoadCards();
    }
    Wait(3.8f);
}

BattleOperation& ScriptedBattleTest::Then(Op type, int teamID, int slot, int value) {
    BattleOperation& operation = BattleState().mBattleResult->Record(type, teamID, slot);
    operation.Value = value;
    return operation;
}

void ScriptedBattleTest::TapField() {
    Tap(Vec2(20, 400));
}

void ScriptedBattleTest::PlayScript() {
    // A step's end with a result still two operations away holds the playback for the next script.
    for (const Op type : {Op::单步结束, Op::单步结束, Op::单步结束}) Then(type);
    TapField();
    // Three step ends follow the script. At two left, the first of them has been taken, so
    // everything before it has been too.
    WaitUntil([] { return Unplayed() <= 2; }, "the script to end");
    // Drops the remaining step ends, or they would come before the next script's operations.
    while (BattleState().mBattleResult->Get()) {
    }
    Wait(0.2f);
}

// A slot counts as empty if it has no card or its card is inactive. Gaps between cards stay as
// "-", those at the end are cut, and a row showing nothing gives an empty string.
std::string ScriptedBattleTest::ShownRow(int teamID) {
    std::vector<std::string> cards;
    for (const UICardSlot* slot : Row(teamID).m_TeamSlots) {
        const UICard* view = slot->Card;
        cards.push_back(view && view->GetObject().IsActive() ? Format("{0} {1}/{2}", view->m_CardImage->m_Sprite->name,
                                                                      view->m_AtkText->m_Text, view->m_HpText->m_Text)
                                                             : "-");
    }
    while (!cards.empty() && cards.back() == "-") cards.pop_back();
    return Join(cards, ", ");
}

}  // namespace wm::test
