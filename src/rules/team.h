#pragma once

#include <functional>
#include <optional>

#include "foundation/data/enums.h"
#include "rules/fwd.h"
#include "rules/slots.h"

namespace wm {

/// The attack and health that a team brought to a battle and gained in it. Won battles add up to the level's record.
struct TeamBattleDataRecorder {
    int TotalAtk = 0;
    int TotalHp = 0;

    void Add(int atk, int hp);
    int TotalScore() const;
};

/// One side's row of card slots; slot 0 is the front. The row never grows or shrinks.
class Team {
public:
    using CardChangedDelegate = std::function<void(int index)>;
    using CardBeEatenDelegate = std::function<void(const CardPtr& srcCard)>;
    using CardAddedDelegate = std::function<void(const CardPtr& card)>;

    /// Merges raise their events on the centre, when there is one.
    Team(int teamID, GameEventCenter* gameEvetnCenter);

    static int CardSlotCount();
    bool IsEmpty() const { return Slots::CountEmpty(Cards) == Count(Cards); }
    bool HasEmptySlot() const { return Slots::FirstEmpty(Cards) >= 0; }
    /// Null for an empty slot and for one outside the row.
    const CardPtr& CardAt(int index) const { return Slots::Get(Cards, index); }
    const CardPtr& GetFirstCard() const { return CardAt(0); }
    /// Whether this very card stands in the slot that its `Index` names.
    bool Holds(const GameCard& card) const;
    CardList GetAllCards(const GameCard* except, const CardFilterDelegate& filter) const;
    CardList GetOnlyCards() const { return Slots::Occupants(Cards); }
    /// The sum of the cards' power scores.
    int Score() const;

    /// Puts the card into the slot, pushing the occupant toward the first empty slot; or, with `enableEat`, lets an
    /// occupant of the same kind eat it. False, with nothing changed, when neither is possible.
    bool AddCard(CardPtr card, int toIndex, bool enableEat, const CardChangedDelegate& cardChangedDelegate = {},
                 const CardBeEatenDelegate& cardBeEatenDelegate = {}, const CardAddedDelegate& cardAddedDelegate = {});
    /// Moves a card to an empty slot, merges it into one of its kind, or inserts it at another's place.
    bool MoveCard(int fromIdex, int toIndex, const CardChangedDelegate& cardChangedDelegate = {},
                  const CardBeEatenDelegate& cardBeEatenDelegate = {});
    void CopyFrom(const Team& fromTeam, ECardPosition setPosition);
    /// Shifts the whole row until the front is taken, keeping later gaps. Returns the number of shifts.
    int PushTeamForward();

    /// Empties the slots of the dead and returns them, front first.
    CardList RemoveDeadCards();
    void RemoveAllCards();
    void RemoveCardByIndex(int index);
    void RefreshAllCardsIndex();

    int TeamID;
    CardList Cards;
    CardList SummonedCards;  ///< Summoned in battle and waiting to join.
    std::optional<TeamBattleDataRecorder> BattleDataRecorder;

private:
    void Put(CardPtr card, int index, const CardChangedDelegate& cardChangedDelegate);
    /// Slot `gap` takes its neighbour's content, and so on until the gap has reached `to`.
    void ShiftGap(int gap, int to, const CardChangedDelegate& cardChangedDelegate);

    GameEventCenter* mGameEvetnCenter;
};

}  // namespace wm
