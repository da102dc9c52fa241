/*
 * Plays the game from launch through its first scene and checks which scene comes next, what is
 * shown on the way and which failures stop the launch. The scenes that may follow are replaced by
 * empty ones, so the name of the scene reached is all a test needs. One play session drives
 * launches, frames and waits, while the profile and the settings are global state that a test
 * changes itself.
 */
#include <gmock/gmock.h>

#include "engine/base/settings.h"
#include "engine/core/scenes.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/scene_loader.h"
#include "profile/global_data.h"
#include "tests/support/logged_errors.h"
#include "tests/support/test_resources.h"
#include "tools/play/play_session.h"

namespace wm::test {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

/// The real first scene, with empty ones to follow it.
class StartTest : public testing::Test {
protected:
    StartTest() {
        for (const char* scene : {"Scenes/Intro.yaml", "Scenes/Login.yaml"}) resources.Put(scene, "children: []");
    }

    // Launch and frames form one callable, so an error thrown by either step reaches the matcher
    // around it.
    void Boot() {
        game.Launch();
        game.Frames();
    }

    /// Plays until the first scene has been left, and gives the next one's name.
    std::string NextScene() {
        // A changed name alone would not do: the wait also lasts until the loader has finished its
        // switch.
        game.WaitUntil([] { return Scenes::ActiveName() != "Start" && !SceneLoader::IsSwitching(); });
        return Scenes::ActiveName();
    }

    TestResources resources;
    PlaySession game;
};

TEST_F(StartTest, FirstLaunchShowsTheIntroAndTheNextFindsTheProfile) {
    game.Launch({.language = ESystemLanguage::Chinese});
    game.Frames();
    EXPECT_FALSE(game.IsShown("HealthAdvisory"));
    EXPECT_EQ(NextScene(), "Intro");
    GlobalData::PlayerData.SetNickName("Zoë");
    game.Quit();

    // Empties the profile in memory, so the nickname found below can only come from what the first
    // run stored.
    GlobalData::PlayerData = {};
    game.Launch({.language = ESystemLanguage::ChineseSimplified});
    game.Wait(0.7f);
    EXPECT_TRUE(game.IsShown("HealthAdvisory"));
    EXPECT_FALSE(SceneLoader::IsSwitching());
    EXPECT_EQ(NextScene(), "Login");
    EXPECT_EQ(GlobalData::PlayerData.NickName, "Zoë");
    EXPECT_EQ(GlobalData::LaunchCount, 2);
}

TEST_F(StartTest, LoadingTextFollowsALanguageChosenWhileItWasHidden) {
    game.Launch();
    // Leaving the first scene hides the loading text, so the language changes while nobody sees
    // it.
    NextScene();
    StringMgr::SetLanguage(StringMgr::ELanguage::德语);
    SceneLoader::LoadScene("Login");
    game.WaitFor("LoadingText");
    EXPECT_EQ(game.TextOf("LoadingText"), "Wird geladen …");
}

TEST_F(StartTest, BrokenTableEndsTheGameWithItsName) {
    resources.Put("Xml/Card.bytes", "not a table");
    EXPECT_THAT([&] { Boot(); }, ThrowsMessage<Error>(HasSubstr("Card.bytes cannot be decrypted")));
    EXPECT_EQ(TakeErrors("A Cryptographic error occurred"), 1);
}

TEST_F(StartTest, GameDoesNotStartWithoutItsSaves) {
    Settings::Set("pages.iterations", "none");
    EXPECT_THAT([&] { Boot(); }, ThrowsMessage<Error>(HasSubstr("the saves cannot be opened")));
    EXPECT_EQ(TakeErrors("pages.iterations"), 1);
}

}  // namespace
}  // namespace wm::test
