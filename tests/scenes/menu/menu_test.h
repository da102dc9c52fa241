#pragma once

#include "profile/global_data.h"
#include "tests/support/game/game_test.h"

namespace wm::test {

/// A test in the main menu of the real game. Tiles go by their picture's name: "Tile_owl".
class MenuTest : public GameTest {
protected:
    /// Launches the game and opens the menu, as a player who knows its guides. `prepare` may change the profile first.
    void Open(const Action& prepare = nullptr, const Options& options = {});
    /// Taps a tab and waits until its page is at rest.
    void GoTo(const std::string& tab);
    void TypeDeckName(const std::string& name);

    static PlayerData& Player() { return GlobalData::PlayerData; }
    static std::uint32_t CardID(const std::string& picture);
    /// The names of the active tiles, in reading order.
    static std::vector<std::string> Tiles();
    static bool IsGrey(const std::string& tile);
    static bool IsUsable(const std::string& button);
};

}  // namespace wm::test
