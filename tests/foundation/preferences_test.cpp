/*
 * Checks the encrypted preferences and the launch counter through their public calls. CryptoPrefs
 * turns a value into text, encrypts it and puts it into Preferences under a hash of its name, so a
 * test can look at or damage the raw entry there. The launch counter is given its dates, which
 * makes day changes repeatable.
 */
#include "engine/base/preferences.h"

#include <gmock/gmock.h>

#include <random>

#include "engine/base/ciphers.h"
#include "foundation/save/crypto_prefs.h"
#include "foundation/save/launch_counter.h"

namespace wm::test {
namespace {

TEST(CryptoPrefs, ValuesAreTextsUnderHashedNames) {
    EXPECT_EQ(CryptoPrefs::GetInt("abc", 5), 5);
    CryptoPrefs::SetInt("abc", 2);
    EXPECT_EQ(Preferences::GetString("900150983cd24fb0d6963f7d28e17f72"), CryptoPrefs::Encrypt("2"));
    EXPECT_EQ(CryptoPrefs::GetLong("abc"), 2);
    EXPECT_FALSE(CryptoPrefs::GetBool("abc", true));
    CryptoPrefs::SetFloat("abc", 0.1f);
    EXPECT_EQ(CryptoPrefs::GetFloat("abc"), 0.1f);
    // "0.1" is readable text but no whole number, which gives 0 and not the default.
    EXPECT_EQ(CryptoPrefs::GetInt("abc", 5), 0);
    // Sizes round up to blocks of 16 bytes: 17 characters take 32, while 16 take just 16.
    for (const auto& [length, blocks] : {std::pair(0U, 0U), {16, 1}, {17, 2}}) {
        const std::string text(length, 'x');
        CryptoPrefs::SetString("abc", text);
        EXPECT_EQ(CryptoPrefs::GetString("abc", "default"), text);
        EXPECT_EQ(Ciphers::FromBase64(CryptoPrefs::Encrypt(text)).value().size(), blocks * 16);
    }
    Preferences::SetInt("Language", 3);
    CryptoPrefs::DeleteAll();
    EXPECT_FALSE(CryptoPrefs::HasKey("abc") || Preferences::HasKey("Language"));
}

TEST(CryptoPrefs, TamperedEntryGivesTheDefault) {
    const std::string name = CryptoPrefs::GetHash("volume");
    std::mt19937 random(4);
    int defaults = 0;
    for (int run = 0; run < 1000; ++run) {
        std::string stored = CryptoPrefs::Encrypt("123");
        // XOR with 1 to 127 is never a no-op, so the entry surely differs. Even runs also cut it
        // to a random length of at least 1.
        stored[random() % stored.size()] ^= static_cast<char>(1 + random() % 127);
        stored.resize(run % 2 ? stored.size() : random() % stored.size() + 1);
        Preferences::SetString(name, stored);
        const int value = CryptoPrefs::GetInt("volume", 7);
        ASSERT_THAT(value, testing::AnyOf(7, 0)) << stored;
        defaults += value == 7;
    }
    EXPECT_GT(defaults, 990) << "noise is seldom well-formed text";
}

TEST(LaunchCounter, CountsDaysInARow) {
    using namespace std::chrono_literals;
    // A date that goes back keeps the streak at 2 but becomes the new last day, so 2 June then
    // gives 3. Skipping 3 June starts again at 1.
    const std::pair<std::chrono::year_month_day, int> launches[] = {{2030y / 12 / 31, 1}, {2030y / 12 / 31, 1},
                                                                    {2031y / 1 / 1, 2},   {2030y / 6 / 1, 2},
                                                                    {2030y / 6 / 2, 3},   {2030y / 6 / 4, 1}};
    for (const auto& [day, streak] : launches) {
        LaunchCounter::OnAppLaunched(day);
        EXPECT_EQ(LaunchCounter::ContinuallyLaunchDays(), streak) << "launch " << LaunchCounter::AppLaunchTimes();
    }
    EXPECT_EQ(LaunchCounter::AppLaunchTimes(), 6);
}

}  // namespace
}  // namespace wm::test
