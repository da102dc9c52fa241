#pragma once

#include <vector>

#include "engine/base/error.h"
#include "scenes/game/views/ui_card_slot.h"

namespace wm {

/// The row of one team's slots. It shows a list of the blackboard: the player's team in the shop, or one side of the
/// battle. A view belongs to its slot, not to a card: reloading binds whatever card has that index now. An index
/// outside the row is an empty slot.
class UITeam : public Component {
public:
    int TeamID() const;
    /// The blackboard's list that it shows. An Error for a battle row while there is no battle.
    CardList& Cards() const;
    CardPtr GetGameCardData(int index) const;
    CardPtr GetGameCardDataByCardID(uint32_t cardId) const;

    int SlotCount() const { return Count(m_TeamSlots); }
    int CardCount() const;
    bool IsEmpty() const { return CardCount() == 0; }
    UICardSlot* GetSlot(int index) const;
    UICard* GetCard(int index) const;
    /// The view that is bound to this very object.
    UICard* GetCard(const CardPtr& card) const;
    bool HasMergableCard() const;

    void LoadCards();
    void ReloadCard(int index);
    void DeleteAllCards();
    /// The slot's view starts at another slot and slides home.
    void MoveCardFrom(int cardIndex, int moveFromIndex);

    // Steps of the battle's playback
    void ForcePushTeamDataForward(int count);
    void UpdateAfterPushForward(int pushedCount);
    void DeleteCardFromTeamData(int index);
    void UpdateAfterDeleteCard(int index);
    /// Once the list has its new order: the others make way, and the summoned cards appear a moment later.
    void ShowSummonedCards();

    void OnDragCardEnd();
    void OnDragItemEnd() { HighLightNone(); }

    /// Summoned in this step, and not shown yet.
    CardList SummonedCardDataList;

    std::vector<Handle<UICardSlot>> m_TeamSlots;  ///< Front first; two at least.
    Handle<UICard> m_CardPrefab;
    bool IsMyTeam = true;
    bool IsInBattle = false;
    bool m_ShowCardLevel = true;

protected:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnFrame() override;

private:
    bool IsTeam1() const;
    float SlotWidth() const;

    // ui_team_drags.cpp
    /// Lights the slot under the pointer and returns it, if it is one of this row's kind.
    UICardSlot* HighLightTarget(UICardSlot* underPointer);
    void HighLightNone();
    void PreviewDrop(const GameCard& dragged, const UICardSlot& target);
    /// The cards between the two slots, the target's own included, step towards the gap.
    void MakeWay(int gap, int target);
};

}  // namespace wm
