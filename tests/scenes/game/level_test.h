#pragma once

#include <optional>

#include "tests/support/game/game_test.h"
#include "tools/play/level_player.h"
#include "tools/play/screen_lies.h"

namespace wm {
class GS_Shop;
}

namespace wm::test {

/// A test inside a level of the real game. Whenever the player lets the shop settle or a battle end, what is shown is
/// held against the rules.
class LevelTest : public GameTest {
protected:
    /// A level saved in its shop. Animals and foods go by their picture's name, and "" is an empty slot.
    struct Position {
        int round = 3;
        int coins = 12;
        int lives = 5;
        int wins = 0;
        std::vector<std::string> team;
        int level = 1;  ///< Of the whole team.
        std::vector<std::string> offers;
        std::vector<std::string> foods;
    };

    /// Launches the game, unless it runs, and resumes level 1 in that position, as a player who knows the guides.
    void Resume(const Position& position);
    /// Goes into a level without waiting for its shop.
    void Enter(uint32_t levelID);
    /// Right after `Enter`.
    static void MarkGuidesAsRead();

    static GS_Shop& ShopState();
    /// The animals shown, slot by slot: "hen - rabbit* -", with "-" for an empty slot and "*" after a frozen animal.
    static std::string ShownTeam();
    static std::string ShownOffers();
    static Aim Member(int slot);
    static Aim Offer(int slot);
    static Aim Food(int slot);
    /// A drag, and everything that comes of it.
    void Drop(const Aim& from, const Aim& to);

    std::optional<LevelPlayer> mPlayer;

private:
    BattleWitness mWitness;
};

}  // namespace wm::test
