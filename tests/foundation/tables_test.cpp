/*
 * Checks the packed game tables from both ends: bytes written by hand must load into the right
 * fields, damaged ones must be refused or reported, and mistakes in the YAML source must be named
 * by row and field. The fixture writes a full set of tables, then a test encrypts its own bytes
 * over one of them with Put and calls LoadData. The bin folder and the settings belong to the
 * whole process, so tests that change them set them again at their end.
 */
#include <gmock/gmock.h>

#include <random>

#include "engine/base/ciphers.h"
#include "engine/base/files.h"
#include "engine/base/settings.h"
#include "engine/base/text.h"
#include "foundation/data/file_des.h"
#include "foundation/data/folder_cfg.h"
#include "foundation/data/global_consts.h"
#include "foundation/version_info.h"
#include "tests/support/data/game_data.h"
#include "tests/support/logged_errors.h"
#include "tests/support/test_resources.h"
#include "tools/tables/table_compiler.h"
#include "tools/tables/table_writer.h"

namespace wm::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

std::string Hex(std::string_view digits) {
    return Ciphers::FromHex(ReplaceAll(digits, " ", "")).value();
}

/// Id 7, name 9, stage 1, 2/3, summon only (as 2), hidden, skills 11 to 13, "ant", race 2, no voice, no description.
const std::string kAnt =
    Hex("07000000 09000000 01000000 02000000 03000000 02 00 0b000000 0c000000 0d000000 03616e74 0200 00 00");

class TablesTest : public testing::Test {
protected:
    // `tables` is still empty here, so the files are written without rows. LoadData throws on a
    // missing file, so a test that cares about one table still needs the others to exist.
    TablesTest() { WriteTables(tables, resources.Path("Xml")); }

    void Put(const std::string& table, std::string_view plain) const {
        resources.Put("Xml/" + table + ".bytes", FileDes::EncryptData(plain));
    }

    TestResources resources;
    StaticDataMgr tables;
};

TEST_F(TablesTest, ReadsBytesWrittenByHand) {
    Put("Card", kAnt);
    // 0200 is the number of texts, two. The length c801 is stored in groups of seven bits, lowest
    // first: 0x48 + 1 * 128 = 200.
    Put("Strings", Hex("05000000 0161 0200 c801") + std::string(200, 'x') + Hex("03e4bda0"));
    // The 20 round factors have no count in front, so 19 zeros lead up to the 2.0 of the last. Two
    // round scores are stored, 10 and 5, and the third stays 0.
    Put("GameLevel", Hex("01000000 ffffffff 0000003f") + std::string(19 * 4, '\0') +
                         Hex("00000040 0200 0a000000 05000000 14000000"));
    Put("Skill", Hex("01000000 02000000 ffff 0100 0170 2100 03000000 0166 0165 0400 05000000 06000000 0174"));
    Put("IAP",
        Hex("01000000 0170 02000000 03000000 0000803f 32000000 0000003f 0161 0167 0200 01 04000000 0131 0132 0124"));
    tables.LoadData();

    const CardData& ant = tables.CardDataMap.At(7);
    EXPECT_EQ(std::tuple(ant.Name, ant.Stage, ant.Atk, ant.Hp, ant.SummonOnly, ant.Visible),
              std::tuple(9U, 1, 2, 3, true, false));
    EXPECT_EQ(std::tuple(ant.SkillID3, ant.ImageName, ant.RaceType), std::tuple(13U, "ant", ECardRaceType::昆虫));
    const auto& texts = tables.StringsDataMap.At(5).Strings;
    EXPECT_EQ(std::tuple(texts[0].size(), texts[1], texts[2]), std::tuple(200U, "你", ""));
    const GameLevelData& level = tables.GameLevelDataMap.At(1);
    EXPECT_EQ(std::tuple(level.Chapter, level.LevelEnemyFactor, level.EnemyFactorRound[19], level.RewardDiamondParam),
              std::tuple(-1, 0.5f, 2.0f, 20));
    EXPECT_THAT(level.RoundScore, ElementsAre(10, 5, 0));
    const SkillData& skill = tables.SkillDataMap.At(1);
    EXPECT_EQ(static_cast<int>(skill.TriggerType), 65535);
    EXPECT_EQ(std::tuple(skill.EffectTarget, skill.TargetFilter, skill.EffectString, skill.DuationType,
                         skill.EffectPerformTimes),
              std::tuple(EEffectTarget::攻击源, "f", "e", EEffectDuationType::Forever, 6));
    const IAPData& pack = tables.IAPDataMap.At(1);
    EXPECT_EQ(std::tuple(pack.DiamondPrice, pack.IapType, pack.CoinCount, pack.StringItemIDs),
              std::tuple(50, EIapType::CardItemPack, 4, "2"));
    EXPECT_TRUE(tables.BuffDataMap.empty());
}

TEST_F(TablesTest, CutLastRowIsDroppedWithAnError) {
    // Row 2 has its ID and one byte of the four of its name. A file that ends early loses only
    // that row: the ant is kept and the load goes on to Strings, whose text claims 2^32 - 1 bytes.
    Put("Card", kAnt + Hex("08000000 09"));
    Put("Strings", Hex("05000000 ffffffff0f"));
    tables.LoadData();
    EXPECT_EQ(tables.CardDataMap.size(), 1U);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Card.bytes ends inside row 2"), HasSubstr("Strings.bytes")));
}

TEST_F(TablesTest, BrokenTableStopsTheLoad) {
    const auto load = [&] { (tables = {}).LoadData(); };
    Put("Strings", Hex("05000000 0161 0000"));
    Put("GameRound", Hex("01000000 01000000 03000000 01000000 0700") + std::string(7 * 4, '\0'));
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("GameRound.bytes is broken in row 1")));

    // The same ID twice makes a broken table, not a cut one, so the load throws. Row 1 stays in
    // the map, and Strings, which is loaded later, is not reached.
    Put("Card", kAnt + kAnt);
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("Card.bytes is broken in row 2")));
    EXPECT_EQ(tables.CardDataMap.size(), 1U);
    EXPECT_TRUE(tables.StringsDataMap.empty());

    // Two rows take 84 bytes. 48 is a multiple of the 8-byte DES block, so it is the lost end of
    // the message that fails, not a ragged length. No row is read, though row 1 needs just 42
    // bytes.
    resources.Put("Xml/Card.bytes", FileDes::EncryptData(kAnt + kAnt).substr(0, 48));
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("Card.bytes cannot be decrypted")));
    EXPECT_EQ(TakeErrors("A Cryptographic error occurred: "), 1);
    EXPECT_TRUE(tables.CardDataMap.empty());

    FolderCfg::SetBinFolder("Elsewhere");
    EXPECT_THAT(load, ThrowsMessage<Error>(HasSubstr("Achievement.bytes is missing")));
    FolderCfg::SetBinFolder("Xml\\");
    EXPECT_EQ(FolderCfg::BinFolder(), "Xml\\");
}

TEST_F(TablesTest, MutatedTablesLoadOrAreRefused) {
    std::mt19937 random(2);
    int refused = 0;
    for (int run = 0; run < 400; ++run) {
        std::string bytes = Hex("05000000 0161 0200 0162 0163 06000000 0164 0100 0165");
        // About half of the runs write a 5, the ID of the first row: put over the 06, it makes a
        // duplicate ID. The fixed seed repeats the same runs each time.
        bytes[random() % bytes.size()] = static_cast<char>(random() % 2 ? random() : 5);
        bytes.resize(bytes.size() - random() % 3);
        // Encrypting after the damage brings it to the row reader; otherwise the cipher would
        // refuse it first.
        Put("Strings", bytes);
        try {
            Table<StringsData> rows;
            StaticDataMgr::LoadDataBinWorker("Strings.bytes", rows);
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("Strings.bytes is broken in row"));
            ++refused;
        }
        TakeErrors("ends inside row");
    }
    EXPECT_GT(refused, 20);
}

TEST_F(TablesTest, FilesAreSingleDesAndAreNeverEncryptedOntoThemselves) {
    // The example of FIPS 81.
    EXPECT_THAT(Ciphers::Encrypt(Ciphers::ECipher::Des, Hex("0123456789abcdef"), Hex("1234567890abcdef"),
                                 "Now is the time for all "),
                testing::StartsWith(Hex("e5c7cdde872bf27c 43e934008c389c0f 683788499a7c05f6")));

    const std::string plain = resources.Write("plain", kAnt);
    // The same file under another spelling, which a comparison of the two paths as text would not
    // notice.
    EXPECT_THROW(FileDes::EncryptFile(plain, resources.Path("Xml/../plain"), true), Error);
    FileDes::EncryptFile(plain, resources.Path("secret"), true);
    EXPECT_EQ(FileDes::DecryptFileToStream(resources.Path("secret")), kAnt);
    // The refused call must have left the file plain: its 42 bytes are no whole number of blocks
    // and yield nothing.
    EXPECT_FALSE(FileDes::DecryptFileToStream(plain));
    EXPECT_EQ(TakeErrors("A file error occurred: "), 1);
}

TEST(TableAuthoring, MistakeIsReportedWithLineRowAndField) {
    const std::pair<const char*, const char*> cases[] = {
        {"Card: [{ID: 3, RaceType: 2}]", "Card row 3, field RaceType: '2' is not the name of a member"},
        {"Card: [{ID: 3, Name: 1}]", "Card row 3, field Name: '1' is not the name of an English text"},
        {"Card: [{ID: 3, Atk: 1.5}]", "Card row 3, field Atk: '1.5' is not a number"},
        {"Card: [{ID: 3, Atak: 1}]", "Card row 3, field Atak: there is no such field"},
        {"Card: [{ID: -3}]", "field ID: '-3' is not a number"},
        {"Item: [{Stage: 1}]", "Item: a row must be a map with an ID"},
        {"\n\nGameLevel: [{ID: 1, RoundScore: [1, 2, 3, 4]}]", "fixture:3: GameLevel row 1, field RoundScore"},
        {"GameLevel: [{ID: 1, EnemyFactorRound: [1]}]", "expected a list of 20 rounds"},
    };
    for (const auto& [yaml, message] : cases) {
        EXPECT_THAT([yaml = yaml] { LoadTables(yaml); }, ThrowsMessage<Error>(HasSubstr(message)));
    }
}

TEST(TableAuthoring, MissingTranslationIsBakedInEnglishAndReported) {
    TableSource source;
    const DataNode texts = DataNode::Parse("[Hello, Hallo]", "texts");
    source.texts.fill({{"hello", texts.items[1]}});
    source.texts[0]["hello"] = texts.items[0];
    // Index 0 is English, which fills the gaps. Index 9 now has no "hello", so it is the one to be
    // reported.
    source.texts[9].clear();
    const CompiledTables compiled = CompileTables(source);
    EXPECT_EQ(compiled.tables.StringsDataMap.At(1).Strings[9], "Hello");
    EXPECT_EQ(compiled.tables.StringsDataMap.At(1).Strings[7], "Hallo");
    ASSERT_EQ(compiled.missingTranslations.size(), 1U);
    EXPECT_EQ(compiled.missingTranslations[0].language, StringMgr::ELanguage::日语);
}

TEST(GlobalConsts, FollowTheTables) {
    // The highest ID counts, wherever it stands: 5, not the last row's 2 or the row count 3.
    LoadTables("CardLevelUp: [{ID: 1}, {ID: 5}, {ID: 2}]");
    EXPECT_EQ(GlobalConsts::MaxAccountCardLevel(), 5);
    for (const auto& [level, price] : {std::pair(0, 0), {1, 1}, {3, 3}, {4, 0}})
        EXPECT_EQ(GlobalConsts::CardRecyclePrice(level), price);
    StaticDataMgr::Instance() = {};
    EXPECT_THROW(GlobalConsts::CardPrice(), Error);
}

TEST(VersionInfo, EditionIsASetting) {
    EXPECT_EQ(VersionInfo::CurChannelInfo().BuildVersion, 4);
    EXPECT_THAT(VersionInfo::CurChannelInfo().StoreUrl, testing::StartsWith("https://"));
    const TempFolder folder;
    // An empty list names no channel, so the default applies; a wrong name throws instead.
    Settings::Overlay(folder.Write("absent.yaml", "channel: []"));
    EXPECT_EQ(VersionInfo::CurChannel(), EChannel::GooglePlay);
    Settings::Set("channel", "Unknown");
    EXPECT_THROW(VersionInfo::CurChannelInfo(), Error);
    Settings::Set("channel", "AppStore_CN");
}

}  // namespace
}  // namespace wm::test
