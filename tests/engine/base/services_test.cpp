/*
 * Checks the services under the engine: preferences, log, settings, device, ciphers and regular
 * expressions. Much of it is about failure: files are damaged, writes are made to fail through a
 * fault hook, and the tests look at both the logged errors and what is left on the disk.
 * Preferences::Unload drops what is in memory, so that the next access has to read the file again.
 */
#include <gmock/gmock.h>

#include <cerrno>

#include "engine/base/ciphers.h"
#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/preferences.h"
#include "engine/base/regex.h"
#include "engine/base/settings.h"
#include "engine/base/temp_folder.h"
#include "engine/base/text.h"
#include "tests/support/logged_errors.h"
#include "tests/support/test_scope.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string PreferencesFile() {
    return Device::DataFolder() + "/preferences.bin";
}

TEST(Preferences, ReachTheDiskWithinFiveSecondsOfTheFirstChange) {
    Preferences::SetString("name", "Zoë");
    for (int second = 0; second < 5; ++second) {
        // A change in each second must not put off the write that the first change started;
        // otherwise a busy game would never save.
        Preferences::SetInt("busy", 3);
        Preferences::Step(1);
    }
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetString("name"), "Zoë");
    EXPECT_EQ(Preferences::GetInt("busy"), 3);
    // A value of another type counts as absent, so the fallback comes back.
    EXPECT_EQ(Preferences::GetInt("name", -1), -1);
}

// Goes through the file byte by byte. An odd position flips one bit and keeps the length; an even
// one cuts the file off there, so that position 0 leaves it empty. An empty file counts as damaged
// too, not as a fresh start.
TEST(Preferences, EveryDamagedFileIsKeptAside) {
    Preferences::SetInt("n", 1);
    Preferences::Flush();
    const std::string whole = Files::Read(PreferencesFile());
    for (std::size_t at = 0; at < whole.size(); ++at) {
        std::string damaged = whole;
        damaged[at] ^= 1;
        if (at % 2 == 0) damaged.resize(at);
        Files::WriteAtomically(PreferencesFile(), damaged);
        Preferences::Unload();
        // This first access after Unload reads the damaged file and moves it aside.
        EXPECT_FALSE(Preferences::HasKey("n"));
        // Earlier copies are not overwritten, so the names count on: ".damaged" for position 0,
        // ".damaged2" for 1, ".damaged3" for 2.
        const std::string aside = PreferencesFile() + ".damaged" + (at == 0 ? "" : std::to_string(at + 1));
        EXPECT_EQ(TakeErrors(aside), 1);
        EXPECT_EQ(Files::Read(aside), damaged);
    }
}

TEST(Preferences, FailedWriteIsRetriedAndAnUnreadableFileIsLeftAlone) {
    Preferences::SetInt("n", 1);
    Files::SetFaultHook([](Files::EStep, const std::string&) { return ENOSPC; });
    Preferences::Flush();
    Preferences::SetInt("n", 1);
    // Five seconds are enough for the next attempt. It fails like the Flush above, but one error
    // is logged for both.
    Preferences::Step(5);
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(TakeErrors("Cannot write"), 1) << "told once";
    Preferences::Step(5);
    EXPECT_EQ(CountLogged("The preferences are saved again"), 1);
    Preferences::Unload();

    Files::SetFaultHook([](Files::EStep, const std::string&) { return EIO; });
    // After Unload this change has to load the file first, and it is the read that fails here.
    // Saving now would replace values that were never seen, so the preferences stay unsaved, and
    // the file still holds 1 after the Flush.
    Preferences::SetInt("n", 2);
    Files::SetFaultHook(nullptr);
    EXPECT_EQ(TakeErrors("will not be saved"), 1);
    Preferences::Flush();
    Preferences::Unload();
    EXPECT_EQ(Preferences::GetInt("n"), 1);
}

TEST(Log, AClosedFileGetsNoMoreLines) {
    const std::string path = Device::DataFolder() + "/wildmarch.log";
    Log::OpenFile(path);
    Log::Info("while open");
    Log::CloseFile();
    Log::Info("after closing");
    EXPECT_THAT(Files::Read(path), testing::AllOf(HasSubstr("while open"), testing::Not(HasSubstr("after closing"))));
}

TEST(Settings, OverlayReplacesSingleValuesOrNothing) {
    const TempFolder folder;
    Settings::Overlay(folder.Write("a.yaml", "test: {port: 80, fast: true, hosts: [a, b]}"));
    // Overlays merge key by key: the port changes, while fast and hosts stay from the first file.
    Settings::Overlay(folder.Write("b.yaml", "test: {port: 81}"));
    // The first line is fine by itself, but the second holds a map in a list. The file is refused
    // as a whole, so the port is still 81 and not 82 below.
    EXPECT_THAT([&] { Settings::Overlay(folder.Write("c.yaml", "test: {port: 82}\nlist: [{a: b}]")); },
                ThrowsMessage<Error>(HasSubstr("c.yaml:2")));
    EXPECT_THROW(Settings::Overlay(folder.Write("d.yaml", "just words")), Error);
    EXPECT_THROW(Settings::Overlay(folder.Path("missing.yaml")), Error);
    EXPECT_EQ(Settings::Number("test.port", 0), 81);
    EXPECT_TRUE(Settings::Flag("test.fast", false));
    EXPECT_THAT(Settings::List("test.hosts"), ElementsAre("a", "b"));
    // A present value of the wrong type throws; the fallback is for absent ones.
    EXPECT_THROW(Settings::Flag("test.port", false), Error);
    EXPECT_THROW(Settings::Require("test.absent"), Error);
}

TEST(Settings, AliasesThatStandForTooMuchAreRefusedWithTheFileName) {
    const TempFolder folder;
    Settings::Overlay(folder.Write("a.yaml", "base: &port {port: 80}\ntest: *port"));
    // Ten of the line before, six times over: a million values from six short lines.
    std::string list = "x0: &x0 [a, a, a, a, a, a, a, a, a, a]";
    // Lists and maps grow alike: level 0 stands for 10 values, level 4 for 100000, and level 5 for
    // a million, which is past the limit.
    std::string map = "x0: &x0 {a: 1, b: 1, c: 1, d: 1, e: 1, f: 1, g: 1, h: 1, i: 1, j: 1}";
    for (int level = 1; level < 6; ++level) {
        const std::string before = Concat("*x", level - 1);
        list += Concat("\nx", level, ": &x", level, " [", Join(std::vector(10, before), ", "), "]");
        map += Concat("\nx", level, ": &x", level, " {");
        for (char key = 'a'; key <= 'j'; ++key) map += Concat(key, ": ", before, key < 'j' ? ", " : "}");
    }
    // The loop contains itself, so expanding it would never end; it has to meet the same limit.
    for (const auto& [name, yaml] : {std::pair("list.yaml", list), {"map.yaml", map}, {"loop.yaml", "a: &a {b: *a}"}}) {
        EXPECT_THAT([&] { Settings::Overlay(folder.Write(name, yaml)); },
                    ThrowsMessage<Error>(HasSubstr(Concat(name, ": its aliases stand for more than 100000 values"))));
    }
    EXPECT_EQ(Settings::Number("test.port", 0), 80);
}

TEST(Device, ReadsTheLanguageOfALocale) {
    using enum ESystemLanguage;
    // A named script wins over the region: zh_HK is traditional, but zh-Hans-HK is simplified.
    // What follows a dot or an at sign does not matter.
    const std::pair<const char*, ESystemLanguage> cases[] = {{"zh_CN.UTF-8", ChineseSimplified},
                                                             {"zh_HK", ChineseTraditional},
                                                             {"zh-Hans-HK", ChineseSimplified},
                                                             {"zh", Chinese},
                                                             {"de_AT@euro", German},
                                                             {"C.UTF-8", Other},
                                                             {"", Other}};
    for (const auto& [locale, language] : cases) EXPECT_EQ(Device::LanguageOfLocale(locale), language) << locale;
}

TEST(Device, OneCopyHoldsTheDataFolder) {
    {
        const Device::DataFolderLock first;
        EXPECT_THAT([] { Device::DataFolderLock(); }, ThrowsMessage<Error>(HasSubstr("already running")));
    }
    // This works because the first lock was given up at the end of its scope.
    const Device::DataFolderLock next;
    // A folder cannot be made below a file. That must be told as a file error and not as another
    // copy running.
    Device::SetDataFolder(Device::DataFolder() + "/lock/below a file");
    EXPECT_THROW(Device::DataFolderLock(), FileError);
}

TEST(Device, OpensOnlyAddresses) {
    // The last one has a space and a semicolon and must arrive whole, neither split nor cut.
    for (const char* url : {"--help", "file:///etc/passwd", "", "https://example.org/a b;c"}) Device::OpenUrl(url);
    EXPECT_THAT(OpenedUrls(), ElementsAre("https://example.org/a b;c"));
}

TEST(Ciphers, MatchPublishedExamples) {
    using namespace Ciphers;
    // 20 bytes of key are 40 hex digits.
    EXPECT_EQ(ToHex(DeriveKey("password", "salt", 2, 20)), "ea600e44311f192490414fa62d3027f05da0c066");
    EXPECT_EQ(ToBase64("foob"), "Zm9vYg==");
    EXPECT_EQ(FromBase64("Zm9vYmE="), "fooba");
    // In turn: a length that is no multiple of four, padding in the middle, a leading space, and
    // nothing but padding.
    for (const char* bad : {"Zm9", "Zm=v", " Zm9v", "===="}) EXPECT_EQ(FromBase64(bad), std::nullopt) << bad;
    EXPECT_EQ(FromHex("4A6b"), "Jk");
    for (const char* bad : {"4", "4g", "-1"}) EXPECT_EQ(FromHex(bad), std::nullopt) << bad;
}

TEST(Regex, FindsGroupsAndPositions) {
    const auto matches = Regex(R"((\d+)(%)?)").FindAll("得 12% of 3");
    ASSERT_EQ(matches.size(), 2U);
    // Positions count bytes: the first character takes three in UTF-8 and the space one.
    EXPECT_EQ(matches[0].position, 4U);
    // Group 0 is the whole match; a group that took no part is an empty string.
    EXPECT_THAT(matches[1].groups, ElementsAre("3", "3", ""));
    // Empty matches at 0, 1 and 2. The search must step on after each, or it would never end.
    EXPECT_EQ(Regex("x*").FindAll("ab").size(), 3U);
    EXPECT_THROW(Regex("("), Error);
}

}  // namespace
}  // namespace wm::test
