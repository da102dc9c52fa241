#pragma once

#include <string>
#include <vector>

#include "abilities/game_event_center.h"

/// Holds what the game scene shows, read from its labels and pictures, against the state of the rules. Each entry is
/// one thing that differs.
namespace wm {

/// The counters, the offers and the team. For a shop whose playback has drained.
std::vector<std::string> LiesOfShop();

/// Listens to a running game and keeps the teams of its latest battle, which the rules drop with the level's last.
/// It must outlive the games that it attends.
class BattleWitness : public IGameEventListener {
public:
    /// At any time before the battle.
    void Attend();
    /// The survivors on both sides, for a battle that has been shown to its end.
    std::vector<std::string> LiesOfBattle();

private:
    void OnGameEvent(const GameEvent&) override { KeepTeams(); }
    void KeepTeams();

    std::vector<TeamPtr> mTeams;
};

}  // namespace wm
