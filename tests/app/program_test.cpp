/*
 * Runs the real executable as a child process and judges it from outside, by its exit code, its
 * error output, its log and the saves it leaves. Program starts one run with the error output sent
 * to a file, and WaitForText polls such files to learn how far the run has come. Tests that need a
 * window open a VirtualDisplay before they start the program, as the child inherits the
 * environment. The longest test first plays headless to learn where things are on the screen, then
 * repeats the way with a real mouse.
 */
#include <gmock/gmock.h>

#include <filesystem>
#include <thread>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/temp_folder.h"
#include "engine/base/text.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/save/page_store.h"
#include "rules/pending_pve_game.h"
#include "scenes/game/shop/gs_shop.h"
#include "tests/app/close_window.h"
#include "tests/support/virtual_display.h"
#include "tools/play/level_player.h"
#include "tools/process/child_process.h"
#include "ui/guide/ui_guide_mgr.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

using Options = std::vector<std::string>;

// Looks every 10 milliseconds for up to two minutes. A file that does not exist yet counts as one
// that has not said it yet.
void WaitForText(const std::string& file, const std::string& text) {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 120s;
    while (!Files::Exists(file) || Files::Read(file).find(text) == std::string::npos) {
        if (std::chrono::steady_clock::now() > deadline) throw Error(file + " never said: " + text);
        std::this_thread::sleep_for(10ms);
    }
}

/// One run of the real program, on the test's data folder unless the options name another.
class Program {
public:
    explicit Program(const Options& options = {}, const std::string& program = ProgramPath("wildmarch"))
        : mProcess(Command(options, program)) {}

    int Wait() { return mProcess.Wait(); }
    void Signal(int signal) const { mProcess.Signal(signal); }
    std::string ErrorFile() const { return mFolder.Path("errors"); }
    // Empty output still gives one line, the empty one, so a quiet run is matched with
    // ElementsAre("").
    std::vector<std::string> ErrorLines() const { return Split(Trim(Files::Read(ErrorFile())), "\n"); }

private:
    // The shell takes the error file as $0 and the program with its options as $@. Through exec
    // the program replaces the shell, so Signal and Wait reach the game itself and not a shell
    // around it.
    Options Command(const Options& options, const std::string& program) const {
        Options command = {"sh", "-c", R"(exec "$@" 2>"$0")", ErrorFile(), program};
        command.insert(command.end(), options.begin(), options.end());
        if (std::ranges::count(options, "--data-dir") == 0) command.push_back("--data-dir=" + Device::DataFolder());
        return command;
    }

    // Must stay above mProcess: members are initialized in this order, and the command already
    // needs the path of the error file. On the way out the process goes first.
    TempFolder mFolder;
    ChildProcess mProcess;
};

class ProgramTest : public testing::Test {
protected:
    ProgramTest() {
        // Without these the child cannot find the display of the machine that runs the tests. A
        // test that wants a window brings its own.
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "XDG_RUNTIME_DIR", "SDL_VIDEODRIVER"}) unsetenv(name);
        setenv("ALSOFT_DRIVERS", "null", 1);
        std::signal(SIGINT, SIG_DFL);  // A shell's background jobs ignore it, and so would their children.
    }

    static void WaitForStart() { WaitForText(Device::DataFolder() + "/wildmarch.log", "Starting the edition"); }

    TempFolder files;
};

// Every case must end with a failing exit code and exactly one line of errors that contains the
// message.
TEST_F(ProgramTest, WhatKeepsItFromStartingIsToldInOneLine) {
    const std::string plainFile = files.Write("plain", "");
    // The list in bad.yaml is never closed on its second line, hence the 2 in the message. A path
    // below a plain file cannot become a folder. The last case has nothing wrong but the missing
    // display.
    const std::pair<Options, std::string> cases[] = {
        {{"--nonsense"}, "--nonsense"},
        {{"--seed", "many"}, "--seed"},
        {{"--size", "12x"}, "'12x' is not a size"},
        {{"--settings", files.Path("missing.yaml")}, "missing.yaml: No such file"},
        {{"--settings", files.Write("bad.yaml", "channel: TapTap\nads: [")}, "bad.yaml:2:"},
        {{"--data-dir", plainFile + "/saves"}, plainFile + "/saves: Not a directory"},
        {{}, "there is no display"},
    };
    for (const auto& [options, message] : cases) {
        Program program(options);
        EXPECT_GT(program.Wait(), 0) << message;
        EXPECT_THAT(program.ErrorLines(), ElementsAre(HasSubstr(message)));
    }
}

TEST_F(ProgramTest, AFailedStartIsShownInABoxWhereThereIsADisplay) {
    const VirtualDisplay display;
    Program program({"--settings", files.Write("edition.yaml", "channel: Corner shop")});
    // The same message goes to the error output, which tells when the start has failed. The
    // program then stays until its box is closed.
    WaitForText(program.ErrorFile(), "The game cannot start: The setting channel names no edition");
    CloseWindow();
    EXPECT_EQ(program.Wait(), 1);
}

TEST_F(ProgramTest, ASecondCopyOnTheSameFolderSaysSoAndLeavesTheFirstRunning) {
    const VirtualDisplay display;
    Program first({"--size", "320x180"});
    // The first copy must be up before the second starts, or the second could be the one that gets
    // the folder.
    WaitForStart();

    unsetenv("DISPLAY");  // Else it would wait for its message to be dismissed.
    Program second;
    EXPECT_EQ(second.Wait(), 1);
    EXPECT_THAT(second.ErrorLines(), ElementsAre(HasSubstr("already running")));

    first.Signal(SIGTERM);
    EXPECT_EQ(first.Wait(), 0);
}

TEST_F(ProgramTest, SignalsAndTheCloseButtonAreTheFinalSave) {
    // No signal has the number 0, so it can stand for the close button among the signals.
    constexpr int kCloseButton = 0;
    const VirtualDisplay display;
    for (const int ending : {SIGTERM, SIGINT, kCloseButton}) {
        SCOPED_TRACE(ending);
        // A folder for each ending keeps the log, the page and the launch count of one round from
        // passing for those of the next.
        Device::SetDataFolder(files.Path(std::to_string(ending)));
        Program program({"--size", "320x180"});
        WaitForStart();
        ending == kCloseButton ? CloseWindow() : program.Signal(ending);
        EXPECT_EQ(program.Wait(), 0);
        EXPECT_THAT(program.ErrorLines(), ElementsAre(""));

        // A new player's achievements have only been read, so no save but the final one writes their page.
        PageStore saves;
        saves.LoadAllPages();
        EXPECT_TRUE(saves.FindPage("Achievement"));
        EXPECT_NE(saves.GetOrCreatePage("PlayerData")->GetString("NickName"), "");
        // Preferences loaded in this process in an earlier round must go, so that the count is
        // read from this round's folder.
        Preferences::Unload();
        EXPECT_EQ(CryptoPrefs::GetInt("LaunchCount"), 1);
    }
}

using LongInstallTest = ProgramTest;

// Installs the build, moves the result and runs it from another folder, so that a path fixed at
// build or install time would show.
TEST_F(LongInstallTest, TheInstalledGameRunsAnywhereOnItsOwnFiles) {
    namespace fs = std::filesystem;
    // Two steps up from the executable, as from build/bin/wildmarch to build.
    const fs::path build = fs::path(ProgramPath("wildmarch")).parent_path().parent_path();
    ChildProcess install({"sh", "-c", R"(cmake --install "$0" --prefix "$1" >/dev/null)", build, files.Path("first")});
    ASSERT_EQ(install.Wait(), 0);
    // The new name has a space in it, so paths that are split at spaces would fail too.
    const fs::path prefix = files.Path("moved since");
    fs::rename(files.Path("first"), prefix);

    for (const auto& entry : fs::recursive_directory_iterator(prefix)) EXPECT_FALSE(entry.is_symlink()) << entry;
    for (const char* file : {"share/applications/wildmarch.desktop", "share/icons/hicolor/512x512/apps/wildmarch.png",
                             "share/doc/wildmarch/licences/FluentEmoji.txt"}) {
        EXPECT_TRUE(fs::exists(prefix / file)) << file;
    }
    // Port 0 lets the system pick a free one. ReadAfter holds the test until the server says that
    // it is listening.
    ChildProcess server({prefix / "bin/wildmarch-server", "--listen", "127.0.0.1:0", "--db", files.Path("server.db")});
    server.ReadAfter("Listening on ");

    const VirtualDisplay display;
    // Away from the sources, so that a relative path cannot find their files by accident.
    fs::current_path(files.Path());
    Program game({}, prefix / "bin/wildmarch");
    WaitForText(Device::DataFolder() + "/wildmarch.log", "The first frame is shown");
    game.Signal(SIGTERM);
    EXPECT_EQ(game.Wait(), 0);
    EXPECT_THAT(game.ErrorLines(), ElementsAre(""));

    // It does not fall back on the build or the sources.
    fs::remove(prefix / "share/wildmarch/Xml/Card.bytes");
    Program robbed({}, prefix / "bin/wildmarch");
    WaitForText(robbed.ErrorFile(), "The table Card.bytes is missing");
}

using LongProgramTest = ProgramTest;

TEST_F(LongProgramTest, WithNoSoundCardAndNoNetworkARealMouseGoesFromTheTitleIntoALevelAndBuysAnAnimal) {
    // A headless game on the same saves passes the intro and the guides, and finds out where things are.
    constexpr int kWidth = 640;
    constexpr int kHeight = 360;
    std::map<std::string, std::string> mouseTo;
    {
        // This session ends with the block, before the program starts on the same folder, which
        // admits one copy at a time.
        PlaySession game;
        const auto note = [&](const std::string& name, const Aim& aim) {
            const glm::ivec2 point(aim.point);
            // The game counts y from the bottom and the mouse from the top: at a height of 360 a
            // point with y 60 is clicked at 300. The points hold only because both runs use the
            // same size.
            mouseTo[name] = Format("mousemove --window %1 {0} {1} sleep 0.2 ", point.x, kHeight - point.y);
        };
        const auto tap = [&](const std::string& name) {
            game.Wait(1);  // A panel that overshoots stands still for a moment in the wrong place.
            game.TapWhenReady(name);
            note(name, Input::PointerPosition());
        };
        game.Launch({.width = kWidth, .height = kHeight, .dataFolder = files.Path("saves")});
        game.WaitForScene("Intro");
        game.TapWhenReady("Skip");
        tap("Start");
        game.FollowGuide();
        note("LevelIcon_1", game.Find("LevelRoute_1/LevelIcon_1"));
        tap("PlayButton");
        game.WaitForScene("Game");
        // Marks the guides of the level as seen, so that they do not get in the way of the mouse
        // later.
        for (const auto& guide : game.The<UIGuideMgr>().m_Guides) {
            CryptoPrefs::SetBool("guide_Game_" + guide.m_GuideName, true);
        }
        LevelPlayer(game).Settle();
        note("offer", *game.The<GS_Shop>().m_ShopCardSlots.front());
        note("team", *game.The<GS_Shop>().m_Team->m_TeamSlots.front());
        tap("OpenMenu");
        tap("LeaveLevel");
        game.WaitForScene("Menu");
    }

    const VirtualDisplay display;
    // Unlike the silent "null" output of the other tests, "none" leaves no output at all, and the
    // log must say so below.
    setenv("ALSOFT_DRIVERS", "none", 1);
    const std::string offline = files.Write("offline.yaml", "online: {address: 'http://127.0.0.1:1'}");
    Program program({"--size", Concat(kWidth, "x", kHeight), "--settings", offline});
    const std::string log = Device::DataFolder() + "/wildmarch.log";
    // However slow the machine is, a player just tries again until something happens.
    const auto repeatUntil = [&](const std::string& commands, const std::string& scene) {
        // Only what is logged from here on counts. Menu is entered twice in this test, and the
        // first entry must not pass for the second.
        const std::size_t known = Files::Read(log).size();
        for (int tries = 0; Files::Read(log).find("Entered the scene " + scene, known) == std::string::npos; ++tries) {
            if (tries == 20) throw Error("The clicks never led to the scene " + scene);
            VirtualDisplay::Act("Wildmarch", commands);
        }
    };
    const auto click = [&](const std::string& name) { return mouseTo.at(name) + "click 1 sleep 0.8 "; };
    WaitForText(log, "Entered the scene Login");
    repeatUntil(click("Start"), "Menu");
    repeatUntil(click("LevelIcon_1") + click("PlayButton"), "Game");
    // Buying is a drag: press on the offer, hold for a moment, move to the team and let go there.
    const std::string buy = mouseTo.at("offer") + "mousedown 1 sleep 0.3 " + mouseTo.at("team") + "mouseup 1 sleep 1 ";
    // The drag is made twice in case the first one misses. Both aim at the same offer, and the
    // check at the end expects a single card.
    repeatUntil("sleep 2 " + buy + buy + click("OpenMenu") + click("LeaveLevel") + "sleep 1", "Menu");
    CloseWindow();
    EXPECT_EQ(program.Wait(), 0);

    EXPECT_THAT(Files::Read(log), HasSubstr("No sound output was found"));
    EXPECT_THAT(Files::Read(log), HasSubstr("No answer from 127.0.0.1"));
    PlaySession game;
    // Opens the saves once more to see that the purchase made with the mouse has reached the disk.
    game.Launch({.dataFolder = files.Path("saves")});
    game.Frames();
    EXPECT_EQ(GlobalData::GetPendingPveGame().value().TeamCardList.size(), 1U);
}

}  // namespace
}  // namespace wm::test
