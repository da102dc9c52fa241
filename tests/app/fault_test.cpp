// The whole game on a bad disk, on damaged saves and with files of its own missing.

#include <cerrno>
#include <filesystem>

#include <sys/stat.h>

#include "app/private_files.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"
#include "foundation/save/page_store.h"
#include "profile/global_data.h"
#include "scenes/game/game_data_center.h"
#include "tests/support/game/game_test.h"
#include "tests/support/test_scope.h"
#include "tools/play/level_player.h"

namespace wm::test {
namespace {

namespace fs = std::filesystem;
using testing::Contains;
using testing::HasSubstr;

// Shared steps for the runs on damaged disks: MakeSaves leaves a known set of files, Saves
// snapshots their bytes, and GoIntoLevel plays far enough for the game to read and write them.
class FaultTest : public GameTest {
protected:
    /// From the launch through every scene into the shop of the first level. A page that could not be read is told on
    /// the way, and the notice must name its file.
    void GoIntoLevel(const std::string& damagedPage = "") {
        Launch();
        SkipMenuGuides();
        // Which of the two comes first depends on the saves, so the wait accepts either, and Skip
        // is tapped only if it is there.
        WaitUntil([] { return IsShown("Skip") || IsShown("Start"); }, "the intro or the title");
        if (IsShown("Skip")) TapWhenReady("Skip");
        TapWhenReady("Start");
        if (IsShown("OkCancelDlg/Dialog")) TapWhenReady("OkCancelDlg/Dialog/Panel/Answers/Cancel");
        WaitForScene("Menu");
        // With an empty name no notice is waited for, which suits sound saves and faults outside
        // the pages.
        if (!damagedPage.empty()) {
            WaitFor("SaveNotices/Dialog");
            EXPECT_THAT(TextOf("SaveNotices/Dialog/Panel/Message"), HasSubstr(damagedPage + ".dat"));
            TapWhenReady("SaveNotices/Dialog/Panel/Ok");
        }
        TapWhenReady("LevelIcon_1");
        TapWhenReady("PlayButton");
        WaitForScene("Game");
    }

    /// Leaves a file for every page, and 77 diamonds.
    void MakeSaves() {
        Launch();
        Frames();
        // Adding the difference brings the total to 77 whatever the launch left there: from 50 it
        // adds 27.
        GlobalData::PlayerData.AddDiamond(77 - GlobalData::PlayerData.Diamond);
        // The level is entered and left through its menu so that the pending game gets a page too.
        LevelPlayer::Enter(*this, 1);
        Find("GameMenu").SendMessage("OnGameMenuReturnBtn");
        Quit();
    }

    /// The bytes of the pages and the preferences, by path.
    static std::map<std::string, std::string> Saves() {
        std::map<std::string, std::string> files;
        // Logs, the lock and the database have other extensions and stay out, since they may
        // change from run to run without any save being touched.
        for (const fs::path& file : fs::recursive_directory_iterator(Device::DataFolder())) {
            if (file.extension() == ".dat" || file.extension() == ".bin") files[file] = Files::Read(file);
        }
        return files;
    }
};

// Each round has two runs. In the first nothing can be saved until the very end, so the old files
// must survive byte for byte. In the second the disk recovers just before the game quits, and the
// change made meanwhile must still arrive.
TEST_F(FaultTest, FullOrReadOnlyDiskIsReportedKeepsTheSavesAndIsCaughtUpWith) {
    MakeSaves();
    for (const auto& [step, fault, reason] : {std::tuple{Files::EStep::Write, ENOSPC, "No space left on device"},
                                              {Files::EStep::Create, EROFS, "Read-only file system"}}) {
        const auto before = Saves();
        std::atomic<bool> isBroken = true;
        // The hook returns the errno that a step is to fail with, and 0 lets it pass. It refers to
        // variables of this round, so it has to be unset before the round ends.
        Files::SetFaultHook(
            [&](Files::EStep taken, const std::string&) { return isBroken && taken == step ? fault : 0; });
        // Only one capture of the output can be open at a time, so it is closed again below before
        // the next round begins.
        testing::internal::CaptureStdout();
        GoIntoLevel();
        Quit();
        EXPECT_THAT(testing::internal::GetCapturedStdout(), HasSubstr("while saving page PlayerData"));
        // Comparing inside EXPECT_TRUE keeps a failure from printing the contents of all the
        // files.
        EXPECT_TRUE(Saves() == before);

        Launch();
        Frames();
        GlobalData::PlayerData.AddDiamond(1);
        // Six seconds outlast the five after which a change is promised to be on the disk, so a
        // save has failed by the time the disk recovers.
        Wait(6);
        isBroken = false;
        Quit();
        Files::SetFaultHook(nullptr);
        EXPECT_GT(TakeErrors(reason), 0);
        TakeErrors("Could not resolve all Brenlow dependencies");  // Its file cannot be made on a read-only disk.
    }
    Launch();
    Frames();
    // 77 from MakeSaves and one more from the second run of each round: 77 + 1 + 1. A fresh launch
    // is needed to read the number from the disk.
    EXPECT_EQ(GlobalData::PlayerData.Diamond, 79);
}

// Cuts one file in half per round while the others are whole, then checks the notice, the
// diamonds, the log and the bytes left on the disk.
TEST_F(FaultTest, DamagedSaveIsNamedAndKeptAndTheOthersStillCount) {
    MakeSaves();
    const auto good = Saves();
    // Four pages and the preferences. Without this check a file that was never written would just
    // drop out of the loop.
    ASSERT_EQ(good.size(), 5U);
    for (const auto& [file, bytes] : good) {
        SCOPED_TRACE(file);
        // The run of the round before has saved over these files and left one damaged, so all are
        // put back first.
        for (const auto& [other, itsBytes] : good) Files::Write(other, itsBytes);
        const std::string damaged = bytes.substr(0, bytes.size() / 2);
        Files::Write(file, damaged);
        const std::string name = fs::path(file).stem();
        // The preferences are no page, so no notice is expected for them, only an error in the
        // log.
        GoIntoLevel(name == "preferences" ? "" : name);
        // Two truths are compared: the 77 diamonds must be there exactly when the damaged file is
        // not PlayerData.
        EXPECT_EQ(GlobalData::PlayerData.Diamond == 77, name != "PlayerData");
        Quit();
        // There must be at least one error, and none may speak of a file that is whole.
        EXPECT_THAT(TakeErrors(), testing::AllOf(testing::Not(testing::IsEmpty()), testing::Each(HasSubstr(name))));
        // A damaged page keeps its place even after the game has quit, while damaged preferences
        // are moved aside under a longer name.
        EXPECT_EQ(Files::Read(name == "preferences" ? file + ".damaged" : file), damaged);
    }
}

TEST_F(FaultTest, SavesAndAllBesideThemAreThePlayersAloneEvenFromAnOlderRun) {
    MakeSaves();
    // The mask 077 picks the rights of the group and of others: 0644 leaves 044 and counts as
    // open, 0600 leaves nothing.
    const auto othersMay = [](const fs::path& path) {
        struct stat status {};
        return lstat(path.c_str(), &status) == 0 && (status.st_mode & 077) != 0;
    };
    for (const fs::path& file : fs::recursive_directory_iterator(Device::DataFolder())) {
        // Puts the files into the state that an older run could have left, and the assertion
        // proves that the check can see it.
        fs::permissions(file, fs::perms::group_read | fs::perms::others_read, fs::perm_options::add);
        ASSERT_TRUE(othersMay(file));
    }
    // Opened before the launch so that the log lies among the files that are checked below.
    Log::OpenFile(Device::StateFolder() + "/wildmarch.log");
    AtTestEnd(Log::CloseFile);  // Else every later test of the process would write into it.
    Launch();
    LevelPlayer::Enter(*this, 1);
    Quit();
    std::set<std::string> names;
    for (const fs::path& file : fs::recursive_directory_iterator(Device::DataFolder())) {
        EXPECT_FALSE(othersMay(file)) << file;
        names.insert(file.filename());
    }
    // Without these names the loop above would also pass on a folder that is nearly empty.
    EXPECT_THAT(names, testing::IsSupersetOf({"UserDataStorage", "PlayerData.dat", "PendingPveGame.dat",
                                              "preferences.bin", "lock", "online.db", "wildmarch.log"}));
}

// Creates each entry with its mode from before, tightens once, and compares with the mode after.
// The last six entries resemble the game's own files by name or place but must keep their modes.
TEST(PrivateFilesTest, OnlyTheGamesOwnFilesAreTightenedInAFolderOfThePlayers) {
    struct Entry {
        const char* path;
        bool isFolder;
        int before;
        int after;
    };
    // The folder UserDataStorage has to stand before its contents, because create_directory makes
    // no missing parents.
    const Entry entries[] = {
        {"preferences.bin", false, 0644, 0600},
        {"preferences.bin.damaged2", false, 0644, 0600},
        {"lock", false, 0644, 0600},
        {"online.db-wal", false, 0644, 0600},
        {"wildmarch.1.log", false, 0644, 0600},
        {"analytics.log.old", false, 0644, 0600},
        {"UserDataStorage", true, 0755, 0700},
        {"UserDataStorage/PlayerData.dat", false, 0644, 0600},
        {"UserDataStorage/PlayerData.dat.tmp", false, 0644, 0600},
        {"wildmarch-notes.txt", false, 0644, 0644},
        {"preferences.bin.old", false, 0644, 0644},
        {"lockers", true, 0755, 0755},
        {"wildmarch-src", true, 0755, 0755},
        {"UserDataStorage/Backup.dat", true, 0755, 0755},
        {"UserDataStorage/notes.txt", false, 0644, 0644},
    };
    const fs::path folder = Device::DataFolder();
    for (const Entry& entry : entries) {
        entry.isFolder ? void(fs::create_directory(folder / entry.path)) : Files::Write(folder / entry.path, "");
        // The mode is set separately, since the umask has a say in the one a new file gets.
        fs::permissions(folder / entry.path, static_cast<fs::perms>(entry.before));
    }
    // Seen from UserDataStorage the link leads to the notes one folder up. If the tightening
    // followed it, the notes would end at 0600 and fail their entry, which expects 0644.
    fs::create_symlink("../wildmarch-notes.txt", folder / "UserDataStorage/Linked.dat");
    MakeOwnFilesPrivate();
    for (const Entry& entry : entries) {
        EXPECT_EQ(static_cast<int>(fs::status(folder / entry.path).permissions()), entry.after) << entry.path;
    }
}

// One kind of damage to the resources. With neither flag set the path is simply missing.
struct BadResource {
    const char* path;     ///< A file or a folder.
    bool isFatal;         ///< The game ends with a message. Otherwise it logs one and goes on.
    const char* message;  ///< A part of it.
    // Only the first 99 bytes are left.
    bool isTruncated = false;
    bool isScrambled = false;  ///< The file is there, of its size, with nothing in it that makes sense.
};

class ResourceFaultTest : public FaultTest, public testing::WithParamInterface<BadResource> {
protected:
    // Mirrors the resources with real folders and links to the files, so that one path can be
    // spoiled without touching the originals. The walk meets a folder before its contents, so the
    // parent of each twin already exists.
    ResourceFaultTest() {
        for (const auto& entry : fs::recursive_directory_iterator(Resources::Root())) {
            const fs::path twin = mCopy.Path() / entry.path().lexically_relative(Resources::Root());
            entry.is_directory() ? void(fs::create_directory(twin)) : fs::create_symlink(entry, twin);
        }
        const BadResource& bad = GetParam();
        // Removing takes away the link, not its target. It must come before the writes below,
        // which would otherwise go through the link into the real file. A count of 0 betrays a
        // wrong path in the table.
        EXPECT_GT(fs::remove_all(mCopy.Path(bad.path)), 0U);
        const std::string whole = Concat(Resources::Root(), "/", bad.path);
        if (bad.isTruncated) mCopy.Write(bad.path, Files::Read(whole).substr(0, 99));
        if (bad.isScrambled) mCopy.Write(bad.path, std::string(Files::Read(whole).size(), '\x5a'));
        Resources::RemoveRoot(Resources::Root());
        Resources::AddRoot(mCopy.Path());
    }
    ~ResourceFaultTest() override {
        // The game ends first, while the folder it reads from still exists. Then the usual root
        // returns for the later tests of the process.
        Quit();
        Resources::RemoveRoot(mCopy.Path());
        Resources::AddRoot(Resources::Root());
    }

    TempFolder mCopy;
};

TEST_P(ResourceFaultTest, IsNamedAndNeverLeavesThePlayerWaiting) {
    // Kept as a callable because ThrowsMessage has to make the call itself to catch the error.
    const auto play = [this] {
        GoIntoLevel();
        Wait(1);
        mApplication->Screenshot();  // Pictures and letters are only read when they are painted.
    };
    if (GetParam().isFatal) {
        EXPECT_THAT(play, testing::ThrowsMessage<Error>(HasSubstr(GetParam().message)));
    } else {
        play();
        EXPECT_GT(CountLogged(GetParam().message), 0);
    }
    // Drops the other errors that the same damage has caused, as only the expected message matters
    // here.
    TakeErrors();
}

// One file can appear with several faults and outcomes: a missing Title.webp is fatal, while a
// truncated or scrambled one is only logged.
const BadResource kBadResources[] = {
    {"Scenes/Start.yaml", true, "no scene named 'Start'"},
    {"Scenes/Intro.yaml", true, "no scene named 'Intro'"},
    {"Menu/Settings.yaml", true, "Menu/Settings"},
    {"Xml/Card.bytes", true, "Card"},
    {"SceneBg/Title.webp", true, "SceneBg/Title"},
    {"Video", true, "Video/Intro"},
    {"Cards", true, "Cards/"},
    {"Items", false, "Items/"},
    {"SceneBg/Title.webp", false, "Title", true},
    {"SceneBg/Title.webp", false, "Damaged picture", false, true},
    {"Video/Intro.ogv", false, "Damaged film", false, true},
    {"Sounds", true, "Sounds/"},
    {"Music", true, "Music/"},
    {"Music/Menu.ogg", false, "Music/Menu", true},
    {"TeamConfigs", false, "enemy teams"},
    {"Fonts", false, "Missing typeface"},
    {"Fonts/Nunito-Black.ttf", false, "Nunito-Black", true},
};

// Test names must be unique and made of letters, digits and underscores. The prefix keeps faults
// of one file apart, and a truncated SceneBg/Title.webp becomes Truncated_SceneBg_Title_webp.
INSTANTIATE_TEST_SUITE_P(LongRuns, ResourceFaultTest, testing::ValuesIn(kBadResources), [](const auto& info) {
    const char* fault = info.param.isTruncated ? "Truncated_" : info.param.isScrambled ? "Scrambled_" : "No_";
    std::string name = Concat(fault, info.param.path);
    std::ranges::replace_if(
        name, [](char c) { return !std::isalnum(c); }, '_');
    return name;
});

}  // namespace
}  // namespace wm::test
