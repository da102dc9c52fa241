#pragma once

#include <array>

#include "abilities/game_event.h"
#include "abilities/game_event_center.h"
#include "foundation/data/enums.h"
#include "rules/fwd.h"

namespace wm {

/// Fights two teams to the end inside one call, front card against front card, and records every visible change.
/// Meanwhile it is the one listener of the game's events, and lets the cards of both teams answer them. The teams
/// are copies made for the fight.
class Battle : public IGameEventListener {
public:
    /// Two cards that cannot hurt each other would go on for ever.
    static constexpr int kMaxSteps = 300;
    static constexpr int kDraw = -1;

    Battle(IdGenerator& idGenerator, GameBase& game);
    ~Battle() override;

    /// Returns the winner's team id, or kDraw.
    int Enter(TeamPtr team1, TeamPtr team2, BattleResultPtr battleResult);
    /// Lets go of the last fight.
    void Dispose();

    void OnGameEvent(const GameEvent& gameEvent) override;
    EventContext CreateContext(const GameEvent& gameEvent);

    /// The first team when it has that id, else the second.
    Team& TeamOf(int teamID) const;
    Team& EnemyOf(int teamID) const;
    /// Null for a position outside the battle.
    Team* TeamAt(ECardPosition position) const;

    /// Takes a card that an effect has knocked out from its slot, and records that, if it still stands there.
    void RemoveCard(const GameCard& card);

    TeamPtr Team1;
    TeamPtr Team2;

private:
    int GenerateBattleResult();
    void PushBothTeamForward();
    void Pk(const CardPtr& card1, const CardPtr& card2);
    /// Returns the health that the defender lost.
    int Strike(const GameCard& attacker, GameCard& defender);
    void 处理伤害穿透效果(const CardPtr& srcCard);
    /// A blow of `factor` times the attacker's strength, recorded for that slot. Returns the health lost.
    int Hit(const GameCard& attacker, int factor, GameCard& defender, int slot);
    void AnswerHit(const CardPtr& attacker, const CardPtr& defender, int loss);
    void FaintDeadCards();
    void RemoveDeadCards();
    void HandleSummonCards();
    void Fire(EGameEventType type, const CardPtr& source);
    std::array<Team*, 2> Teams() const { return {Team1.get(), Team2.get()}; }

    BattleResultPtr mResult;
    CardList mFelled;  ///< They remember who felled them; two that felled each other would never be freed.
    IdGenerator& mIdGenerator;
    GameBase& mGame;
};

}  // namespace wm
