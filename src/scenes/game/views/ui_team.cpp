/*
 * Ties a row of slots to a card list of the game data: the player's team in the shop, or one side
 * of a battle. The data changes first and the views follow in a separate call, so
 * `DeleteCardFromTeamData` goes before `UpdateAfterDeleteCard`, and `ForcePushTeamDataForward`
 * before `UpdateAfterPushForward`. In between, a slot may still show a card that the list no
 * longer has there.
 */
#include "scenes/game/views/ui_team.h"

#include <map>

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "scenes/game/game_data_center.h"
#include "scenes/game/views/by_index.h"

namespace wm {

WM_COMPONENT(UITeam, Component, m_TeamSlots, m_CardPrefab, IsMyTeam, IsInBattle, m_ShowCardLevel);

void UITeam::OnCreate() {
    SetActive(m_CardPrefab, false);
    for (int i = 0; i < SlotCount(); ++i) GetSlot(i)->Index = i;
}

bool UITeam::IsTeam1() const {
    if (!GameDataCenter::BattleData) throw Error("A battle row was used while there is no battle");
    // True when this row shows Team1. If the player is Team2 the inner comparison is false, so the
    // enemy row, with `IsMyTeam` false, gives true and the player's own row gives false.
    return (GameDataCenter::BattleData->Team1ID == GameDataCenter::MyTeamID) == IsMyTeam;
}

int UITeam::TeamID() const {
    if (!IsInBattle) return GameDataCenter::MyTeamID;
    return IsTeam1() ? GameDataCenter::BattleData->Team1ID : GameDataCenter::BattleData->Team2ID;
}

CardList& UITeam::Cards() const {
    if (!IsInBattle) return GameDataCenter::TeamCardList;
    return IsTeam1() ? GameDataCenter::BattleData->Team1CardList : GameDataCenter::BattleData->Team2CardList;
}

CardPtr UITeam::GetGameCardData(int index) const {
    return ByIndex::Find(Cards(), index);
}

CardPtr UITeam::GetGameCardDataByCardID(uint32_t cardId) const {
    for (const CardPtr& card : Cards()) {
        if (card && card->ID == cardId) return card;
    }
    return nullptr;
}

int UITeam::CardCount() const {
    return static_cast<int>(
        std::count_if(m_TeamSlots.begin(), m_TeamSlots.end(), [](const auto& slot) { return !slot->IsEmpty(); }));
}

UICardSlot* UITeam::GetSlot(int index) const {
    return InRange(m_TeamSlots, index) ? At(m_TeamSlots, index).Get() : nullptr;
}

UICard* UITeam::GetCard(int index) const {
    const UICardSlot* slot = GetSlot(index);
    return slot ? slot->Card.Get() : nullptr;
}

UICard* UITeam::GetCard(const CardPtr& card) const {
    UICard* view = card ? GetCard(card->Index) : nullptr;
    // Accepts a view only if it shows this very object: after a data change the slot at `Index`
    // may still show another card.
    return view && view->CardData == card ? view : nullptr;
}

bool UITeam::HasMergableCard() const {
    for (int i = 0; i < SlotCount(); ++i) {
        for (int j = i + 1; j < SlotCount(); ++j) {
            const GameCard* a = GetSlot(i)->CardData();
            const GameCard* b = GetSlot(j)->CardData();
            if (a && b && a->ProtoID() == b->ProtoID() && !(a->IsMaxLevel() && b->IsMaxLevel())) return true;
        }
    }
    return false;
}

void UITeam::LoadCards() {
    for (int i = 0; i < SlotCount(); ++i) ReloadCard(i);
}

void UITeam::ReloadCard(int index) {
    UICardSlot* slot = GetSlot(index);
    if (!slot) return;
    slot->Show(GetGameCardData(index), *m_CardPrefab, Concat("TeamCard_", index));
    // Comes after `Show`, because loading a team card switches its level badge on.
    if (slot->Card && !m_ShowCardLevel) SetActive(slot->Card->m_Level, false);
}

void UITeam::DeleteAllCards() {
    for (UICardSlot* slot : m_TeamSlots) slot->DeleteCard();
}

float UITeam::SlotWidth() const {
    return At(m_TeamSlots, 1)->GetObject().LocalPosition().x - At(m_TeamSlots, 0)->GetObject().LocalPosition().x;
}

void UITeam::MoveCardFrom(int cardIndex, int moveFromIndex) {
    if (cardIndex == moveFromIndex || !GetSlot(cardIndex) || !GetSlot(moveFromIndex)) return;
    // The view must stand in its slot by now, as the jump is added to its position. From slot 3 to
    // slot 1 with a width of 1.5 it starts 3 units off and slides back.
    GetSlot(cardIndex)->SetCardXMoveFromTo(SlotWidth() * static_cast<float>(moveFromIndex - cardIndex), 0);
}

void UITeam::ForcePushTeamDataForward(int count) {
    if (!IsInBattle) return Log::Error("ForcePushTeamDataForward此接口只能在战斗中使用");
    // A push by 1 turns indexes 0, 1 and 3 into -1, 0 and 2; the card at -1 has left the row and
    // is removed below.
    for (const CardPtr& card : Cards()) card->Index -= count;
    std::erase_if(Cards(), [](const CardPtr& card) { return card->Index < 0; });
}

void UITeam::UpdateAfterPushForward(int pushedCount) {
    LoadCards();
    // The views already stand in their new slots; setting them back by the pushed slots makes them
    // slide forward. `pushedCount` has to match the push of the data.
    for (UICardSlot* slot : m_TeamSlots) slot->SetCardXMoveFromTo(SlotWidth() * static_cast<float>(pushedCount), 0);
}

void UITeam::DeleteCardFromTeamData(int index) {
    if (!IsInBattle) return Log::Error("DeleteCardFromTeamData此接口只能在战斗中使用");
    ByIndex::Put(Cards(), index, nullptr);
}

void UITeam::UpdateAfterDeleteCard(int index) {
    if (UICardSlot* slot = GetSlot(index)) slot->DeleteCard();
}

void UITeam::ShowSummonedCards() {
    // Taken before reloading, since `ReloadCard` replaces what the slots show and the old places
    // would be lost.
    std::map<uint32_t, int> slotBefore;
    for (const UICardSlot* slot : m_TeamSlots) {
        if (slot->CardData()) slotBefore[slot->CardData()->ID] = slot->Index;
    }
    const CardList summoned = std::exchange(SummonedCardDataList, {});
    for (UICardSlot* slot : m_TeamSlots) {
        ReloadCard(slot->Index);
        if (slot->IsEmpty()) continue;
        const CardPtr& card = slot->Card->CardData;
        if (slotBefore.contains(card->ID)) MoveCardFrom(slot->Index, slotBefore[card->ID]);
        if (std::find(summoned.begin(), summoned.end(), card) == summoned.end()) continue;

        SetActive(slot->Card, false);
        // Captures the slot rather than the view, which may be gone or replaced by the time this
        // runs.
        const Action appear = [slot] {
            SetActive(slot->Card, true);
            if (slot->Card) slot->Card->PlayLandAnimation();
        };
        EventMgr::DelayAction(*slot, appear, 0.3f);
    }
}

}  // namespace wm
