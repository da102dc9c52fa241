#pragma once

#include <string>
#include <vector>

/// Holds what the game scene shows, read from its labels and pictures, against the state of the rules. Each entry is
/// one thing that differs.
namespace wm {

/// The counters, the offers and the team. For a shop whose playback has drained.
std::vector<std::string> LiesOfShop();

/// The survivors on both sides, for a battle that has been shown to its end. After a level's last battle the rules
/// keep nothing to compare with.
std::vector<std::string> LiesOfBattle();

}  // namespace wm
