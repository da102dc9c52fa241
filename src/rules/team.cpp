/*
 * Manages a fixed row of shared card pointers in which null marks an empty slot. Adding and moving
 * go through Put and ShiftGap, which report each slot they write, while merging is left to the
 * occupant's EatCard with a callback for the bookkeeping. A card stores its own slot and team, so
 * operations that rearrange the row finish with RefreshAllCardsIndex. Removals leave gaps and
 * shift nobody.
 */
#include "rules/team.h"

#include "engine/base/saturate.h"
#include "foundation/data/global_consts.h"
#include "rules/game_card.h"

namespace wm {
namespace {

template <class Delegate, class Argument>
void Tell(const Delegate& delegate, const Argument& argument) {
    // Callers may omit callbacks, and calling an empty std::function would throw.
    if (delegate) delegate(argument);
}

}  // namespace

void TeamBattleDataRecorder::Add(int atk, int hp) {
    Saturate::AddTo(TotalAtk, atk);
    Saturate::AddTo(TotalHp, hp);
}

int TeamBattleDataRecorder::TotalScore() const {
    return Saturate::Add(TotalAtk, TotalHp);
}

Team::Team(int teamID, GameEventCenter* gameEvetnCenter)
    : TeamID(teamID), Cards(std::max(0, CardSlotCount())), mGameEvetnCenter(gameEvetnCenter) {}

int Team::CardSlotCount() {
    return GlobalConsts::TeamSlotCount();
}

bool Team::Holds(const GameCard& card) const {
    // Compares addresses, so a clone, or a removed card with an old Index, does not count as held.
    return CardAt(card.Index).get() == &card;
}

CardList Team::GetAllCards(const GameCard* except, const CardFilterDelegate& filter) const {
    CardList cards;
    cards.reserve(Cards.size());
    for (const CardPtr& card : Cards) {
        if (card && card.get() != except && (!filter || filter(*card))) cards.push_back(card);
    }
    return cards;
}

int Team::Score() const {
    int sum = 0;
    for (const CardPtr& card : Cards) {
        if (card) Saturate::AddTo(sum, card->Score());
    }
    return sum;
}

// The content of `gap` is overwritten, so it must be empty or its card held by the caller. With
// gap 3 and to 1, slot 2 moves to 3 and slot 1 to 2, leaving slot 1 null for the caller to fill.
void Team::ShiftGap(int gap, int to, const CardChangedDelegate& cardChangedDelegate) {
    for (const int step = gap < to ? 1 : -1; gap != to; gap += step) {
        Put(std::move(Cards[gap + step]), gap, cardChangedDelegate);
    }
}

void Team::Put(CardPtr card, int index, const CardChangedDelegate& cardChangedDelegate) {
    // Must precede the move below, which leaves `card` null.
    if (card) card->Index = index;
    Cards[index] = std::move(card);
    Tell(cardChangedDelegate, index);
}

bool Team::AddCard(CardPtr card, int toIndex, bool enableEat, const CardChangedDelegate& cardChangedDelegate,
                   const CardBeEatenDelegate& cardBeEatenDelegate, const CardAddedDelegate& cardAddedDelegate) {
    if (!InRange(Cards, toIndex)) return false;

    if (const CardPtr occupant = Cards[toIndex]) {
        if (enableEat && occupant->ProtoID() == card->ProtoID()) {
            return occupant->EatCard(*card, mGameEvetnCenter, [&] {
                // The eaten card still answers its purchase: from the eater's place, and at the eater's level.
                card->Position = ECardPosition::Team1;
                card->Index = occupant->Index;
                card->TeamID = TeamID;
                card->ForceSetLevel(occupant->Level);
                Tell(cardBeEatenDelegate, card);
                Tell(cardChangedDelegate, occupant->Index);
            });
        }
        if (!HasEmptySlot()) return false;
        // In a row A, B, empty, empty, adding at 0 finds the gap at 2: B goes to 2, A to 1, and
        // slot 0 is free.
        ShiftGap(Slots::FirstEmpty(Cards), toIndex, cardChangedDelegate);
    }

    Put(card, toIndex, cardChangedDelegate);
    // Only shop cards change position; a card created for Team2 keeps that.
    if (card->Position == ECardPosition::Shop) card->Position = ECardPosition::Team1;
    card->TeamID = TeamID;
    Tell(cardAddedDelegate, card);
    RefreshAllCardsIndex();
    return true;
}

bool Team::MoveCard(int fromIdex, int toIndex, const CardChangedDelegate& cardChangedDelegate,
                    const CardBeEatenDelegate& cardBeEatenDelegate) {
    const CardPtr moved = CardAt(fromIdex);
    if (!moved || !InRange(Cards, toIndex) || fromIdex == toIndex) return false;

    const CardPtr target = Cards[toIndex];
    if (!target) {
        Put(nullptr, fromIdex, cardChangedDelegate);
        Put(moved, toIndex, cardChangedDelegate);
    } else if (target->ProtoID() == moved->ProtoID()) {
        // The source slot is emptied before the eaten card is announced. The target's slot is
        // reported too, although its pointer stays, because the card in it changes.
        const auto leaveSlot = [&] {
            Put(nullptr, fromIdex, cardChangedDelegate);
            Tell(cardChangedDelegate, toIndex);
            Tell(cardBeEatenDelegate, moved);
        };
        if (!target->EatCard(*moved, mGameEvetnCenter, leaveSlot)) return false;
    } else {
        // `moved` still holds the card, so its old slot can serve as the gap. Moving A from 0 to 2
        // in A, B, C gives B, C, A.
        ShiftGap(fromIdex, toIndex, cardChangedDelegate);
        Put(moved, toIndex, cardChangedDelegate);
    }
    RefreshAllCardsIndex();
    return true;
}

void Team::CopyFrom(const Team& fromTeam, ECardPosition setPosition) {
    // Runs over this row's length: slots the other team lacks become empty, and its surplus ones
    // are ignored.
    for (int slot = 0; slot < Count(Cards); ++slot) {
        const CardPtr& original = fromTeam.CardAt(slot);
        Cards[slot] = original ? original->Clone() : nullptr;
        if (original) Cards[slot]->Position = setPosition;
    }
    RefreshAllCardsIndex();
}

int Team::PushTeamForward() {
    // Empty, empty, A, empty, B becomes A, empty, B, empty, empty and returns 2. An empty team
    // stays as it is and returns the row's length.
    const auto first = std::find_if(Cards.begin(), Cards.end(), [](const CardPtr& card) { return card != nullptr; });
    const int shifts = static_cast<int>(first - Cards.begin());
    std::rotate(Cards.begin(), first, Cards.end());
    RefreshAllCardsIndex();
    return shifts;
}

CardList Team::RemoveDeadCards() {
    CardList dead;
    for (CardPtr& card : Cards) {
        // Moving the pointer out leaves null behind, which is what empties the slot.
        if (card && card->IsDead()) dead.push_back(std::move(card));
    }
    return dead;
}

void Team::RemoveAllCards() {
    std::fill(Cards.begin(), Cards.end(), nullptr);
}

void Team::RemoveCardByIndex(int index) {
    if (InRange(Cards, index)) Cards[index] = nullptr;
}

void Team::RefreshAllCardsIndex() {
    for (int slot = 0; slot < Count(Cards); ++slot) {
        if (const CardPtr& card = Cards[slot]) {
            card->Index = slot;
            card->TeamID = TeamID;
        }
    }
}

}  // namespace wm
