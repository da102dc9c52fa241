#pragma once

#include <string>
#include <string_view>

#include "profile/player_data.h"
#include "rules/pve_game.h"

namespace wm::test {

/// Loads the shipped tables and skills.
void LoadShippedTables();

/// A shop and a battle set up around one card, the subject, among toys that have no abilities:
///
///     ours     A0 to A3 are 10/50, the last of them 10/40; the subject, 100/100, takes one of these slots
///     theirs   B0 10/100, B1 10/300, B2 100/200, B3 10/90, B4 10/200
///     shop     four chipmunks S0 to S3, two carrots F0 and F1, and 12 coins
///
/// No race effect ever succeeds.
class StagedGame {
public:
    StagedGame(std::string_view card, int level, int slot);

    /// Does the steps of a script and tells what happened, each event followed by "; ". "A1!" is a firing skill.
    ///
    ///     fight, start, end           a battle; the start of a round, in which the shop levels up; its end
    ///     sell, sell ally, rebuy      the ally is the first other card of the team
    ///     feed FOOD, treat FOOD       on the subject; on the ally
    ///     merge, squander, clear      buys a copy of the ally; restocks while the coins last; takes the foods away
    ///     wear BUFF, arm BUFF         on the subject; on B0
    ///     ally CARD, enemy CARD       the ally or B0 becomes a fresh card of that kind
    ///     fortify, tame               B0 outlasts our whole team; B2 does no harm
    std::string Play(std::string_view script);

private:
    void Step(const std::string& verb, const std::string& object);
    void Fight();
    void Buy(CardPtr card, int slot, const ShopOperationsPtr& operations);
    void Feed(std::string_view food, int slot, const ShopOperationsPtr& operations);
    CardPtr MakeCard(std::string_view name, int atk, int hp, int level = 1);

    PlayerData mPlayer;
    PveGame mGame;
    Shop* mShop;
    CardPtr mSubject;
    TeamPtr mEnemies;
    std::string mStory;
};

}  // namespace wm::test
