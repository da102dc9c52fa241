/*
 * Prepares a new player from small tables for each test and offers helpers to change, describe and
 * listen to the profile. The constructor starts the game data, PlayForAWhile moves the profile
 * away from its defaults, and Describe turns it into text that can be compared across restarts and
 * restores. The profile objects are global, so the tests and the helpers work on the same state.
 */
#pragma once

#include <gmock/gmock.h>

#include "engine/base/format.h"
#include "foundation/events/event_mgr.h"
#include "profile/global_data.h"
#include "profile/profile_services.h"
#include "tests/support/data/game_data.h"
#include "tests/support/logged_errors.h"

namespace wm::test {

/// A new player on the real store. Decks hold 2 to 4 cards and at most 2 items.
class ProfileTest : public testing::Test, public Tracked {
protected:
    ProfileTest() {
        // Deck bounds are the per-stage numbers times MaxStage, for example 2 * 2 = 4 cards at
        // most. The achievement with ID 9 stands before ID 4 so that table order and ID order
        // differ.
        StartGameData(R"(
GlobalConsts:
  - {ID: 1, MaxStage: 2, InitialGameCard: [3, 1, 2], InitialGameItem: [7], MinCardCountPerStage: 1,
     MaxCardCountPerStage: 2, MaxItemCountPerStage: 1}
Achievement:
  - {ID: 9, RefName: win10, Type: 累计整场胜利次数, ConditionCount: 10}
  - {ID: 4, RefName: win3, Type: 累计整场胜利次数, ConditionCount: 3}
  - {ID: 5, RefName: decks, Type: 拥有卡组数量, ConditionCount: 2}
)");
    }
    // The services outlive the test, and tests put lambdas in them that capture local variables.
    ~ProfileTest() override { ProfileServices::Instance() = {}; }

    static CardGroupPtr Deck(const std::string& uid) {
        return std::make_shared<CardGroupData>(uid, "Deck " + uid, std::vector{2U, 9U, 1U}, std::vector{8U});
    }

    /// Leaves nothing as a new player has it.
    void PlayForAWhile() {
        player.SetNickName("Zoë, \"the\" 勇者");
        player.AddDiamond(7);
        player.AddGold(3);
        player.UnlockGameCard(9);
        player.UpgradeGameCard(1);
        player.UnlockGameItem(8);
        player.AddCardGroup(Deck("b"));
        player.SetCurrentCardGroup("b");
        // Level 2 is recorded before level 1, so its score is the one found under LevelRecord0 in
        // the cloud copy.
        progress.SetLevelRecord(2, 340);
        progress.SetLevelRecord(1, 120);
        progress.SetCurPassedLevel(2);
        progress.SetCurLevel(3);
        // Four wins are enough for win3 but not for win10.
        achievements.IncreaseAchievementCounter(EAchievementType::累计整场胜利次数, 4);
    }

    /// All that the profile holds.
    std::string Describe() const {
        BoxedMap data = GlobalData::SaveToCloudDataFormat();
        // These values may differ between two equal profiles, such as LaunchCount after a restart.
        // The UID of the current deck is added by hand, so a current deck must exist when this is
        // called.
        for (const char* key : {"LastSaveTime", "LaunchCount", "IsAdOff"}) data.Remove(key);
        std::string text = "current deck " + player.GetCurrentCardGroup()->UID;
        for (const auto& [key, value] : data) text += Concat("\n", key, " = ", TextOf(value));
        return text;
    }

    // Handlers keep the bare pointer to the name, so pass string literals or other text that
    // outlives them.
    void Listen(std::initializer_list<const char*> events) {
        for (const char* name : events)
            EventMgr::AddEventHandler(name, {this, [this, name] { heard.emplace_back(name); }});
    }

    PlayerData& player = GlobalData::PlayerData;
    LevelProgress& progress = GlobalData::LevelProgress;
    AchievementMgr& achievements = GlobalData::AchievementMgr;
    std::vector<std::string> heard;
};

}  // namespace wm::test
