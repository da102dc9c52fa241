/*
 * Builds small static tables from YAML and runs a real save store on top of them. Fixture and test
 * rows are merged into one source, compiled, written as table files and read back by the game's
 * own loader. The profile is then loaded through a store object that lives in the world, so tables
 * must be loaded before the profile. A restart drops the store and the cached preferences but
 * keeps the tables. `ScriptedDraws` is independent of this and replaces random numbers.
 */
#include "tests/support/data/game_data.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/preferences.h"
#include "engine/base/resources.h"
#include "engine/base/temp_folder.h"
#include "engine/core/world.h"
#include "foundation/helpers/sys_random.h"
#include "foundation/save/paged_data_base.h"
#include "profile/global_data.h"
#include "tests/support/test_scope.h"
#include "tools/tables/table_compiler.h"
#include "tools/tables/table_writer.h"

namespace wm::test {
namespace {

/// Only what no game can start without. Cards, items, rounds and levels are each test's own.
constexpr std::string_view kFixtureTables = R"(
GlobalConsts:
  - {ID: 1, PveInitLives: 5, PveMaxWinCount: 10, CardMaxLevel: 3, MaxStage: 6, TeamSlotCount: 5, MaxShopCardCount: 5,
     MaxShopItemCount: 2, CardPrice: 3, CoinsPerRound: 10, ItemPrice: 3, RefreshPrice: 1, CardRecyclePrice: [1, 2, 3],
     LevelUpExpCount: [2, 3, 0], InitGolds: 20, InitDiamonds: 100, InitialGameCard: [], InitialGameItem: [],
     MinCardCountPerStage: 0, MaxCardCountPerStage: 10, MinItemCountPerStage: 0, MaxItemCountPerStage: 4,
     WatchAdAddCoinMaxTimesPerRound: 1, WatchAdAddCoinCount: 3, WatchAdAddLifeMaxTimesPerGame: 1,
     WatchAdAddLifeCount: 1}
Strings:
  ui_cardgroup_卡组默认名称: My deck
)";

// Turns empty once its object is destroyed, which is how `StartProfile` knows that it must open
// the store again.
Handle<Object> gStoreObject;

// Rows match by the text of their ID, and rows without one count as having the same empty ID. A
// matching row is changed field by field: with `{ID: 1, CoinsPerRound: 20}` the 10 becomes 20 and
// `PveInitLives` stays 5. A list field is replaced whole.
void MergeRow(std::vector<DataNode>& rows, const DataNode& row) {
    const auto idOf = [](const DataNode& node) { return node.Find("ID") ? node.Find("ID")->text : ""; };
    const auto old = std::ranges::find(rows, idOf(row), idOf);
    if (old == rows.end()) return rows.push_back(row);
    for (const DataNode& field : row.Entries()) {
        DataNode* const oldField = old->Find(field.key);
        (oldField ? *oldField : old->items.emplace_back()) = field;
    }
}

/// A text is English, or a map from language codes to texts.
void MergeText(TableSource& source, const DataNode& text) {
    for (int language = 0; language < kLanguageCount; ++language) {
        const DataNode* const translation =
            text.Find(StringMgr::GetLanguageCode(static_cast<StringMgr::ELanguage>(language)));
        // A plain text has no translations and so lands under language 0 only. `{en: Bye, de:
        // Tschüss}` fills those two languages and leaves the others without an entry.
        if (translation || language == 0) source.texts[language][text.key] = translation ? *translation : text;
    }
}

void Merge(TableSource& source, std::string_view yaml) {
    const DataNode tables = DataNode::Parse(std::string(yaml), "fixture");
    for (const DataNode& table : tables.Entries()) {
        if (table.key == "Strings") {
            for (const DataNode& text : table.Entries()) MergeText(source, text);
        } else {
            // `LoadTables` has entered each real table's name beforehand, so a misspelt table
            // fails here instead of being ignored.
            if (!source.rows.Contains(table.key)) table.Fail("there is no table " + table.key);
            for (const DataNode& row : table.List()) MergeRow(source.rows[table.key], row);
        }
    }
}

void ForgetProfile() {
    GlobalData::PlayerData = {};
    GlobalData::LevelProgress = {};
    GlobalData::AchievementMgr = {};
    GlobalData::LaunchCount = 0;
}

void StartProfile() {
    if (!World::Exists()) {
        // The callback owns the world, which therefore lives on after this function returns.
        AtTestEnd([world = std::make_shared<World>()] {});
    }
    if (!gStoreObject) {
        gStoreObject = &Object::Create("PagedDataBase");
        gStoreObject->Add<PagedDataBase>();
        PagedDataBase::LoadAllPages();
    }
    // Values that the disk does not hold must start from their defaults, not from what the last
    // run left in memory.
    ForgetProfile();
    GlobalData::LoadFromDB();
}

}  // namespace

void LoadTables(std::string_view yaml) {
    TableSource source;
    // Indexing creates an empty list for each table, so tables without rows are known to `Merge`
    // as well.
    StaticDataMgr::ForEachTable(StaticDataMgr::Instance(), [&](std::string_view name, auto&) { source.rows[name]; });
    Merge(source, kFixtureTables);
    // For 1 this gives `Strings: {RandomName1: Player 1}`. The test's own YAML is merged last and
    // can replace any of these.
    for (int i = 1; i <= 30; ++i) Merge(source, Format("Strings: {RandomName{0}: Player {0}}", i));
    Merge(source, yaml);

    const TempFolder resources;
    for (const auto& [name, bytes] : EncodeTables(CompileTables(source).tables)) resources.Write("Xml/" + name, bytes);
    Resources::AddRoot(resources.Path());
    StaticDataMgr::Instance() = {};
    StaticDataMgr::Instance().LoadData();
    // The root goes before `resources` is destroyed at the end of the function, so no root is left
    // pointing at a deleted folder.
    Resources::RemoveRoot(resources.Path());
    StringMgr::Initialize();
}

void StartGameData(std::string_view yaml) {
    LoadTables(yaml);
    StartProfile();
}

// Needs a store from `StartGameData`. The step carries out the destruction, and the flush must
// come before the unload, or unwritten preferences would be lost.
void RestartGameData() {
    gStoreObject->Destroy();
    World::Current().Step(0);
    Preferences::Flush();
    Preferences::Unload();
    StringMgr::Initialize();
    StartProfile();
}

ScriptedDraws::ScriptedDraws(std::initializer_list<double> draws) : mDraws(draws) {
    SysRandom::SetScript([this](double min, double max) -> std::optional<double> {
        // Counted before anything else, so unscripted draws are included and the failure message
        // numbers draws from 1.
        ++mCount;
        if (mDraws.empty()) return std::nullopt;
        const double draw = mDraws.front();
        mDraws.pop_front();
        // The upper bound is excluded, but a draw from [3, 3) can still be scripted as 3 because
        // the lower bound is tested by itself. A rejected number is already used up.
        if (draw == min || (draw > min && draw < max)) return draw;
        ADD_FAILURE() << "Draw " << mCount << " is scripted as " << draw << ", outside [" << min << ", " << max << ")";
        return std::nullopt;
    });
}

ScriptedDraws::~ScriptedDraws() {
    // The script holds `this`, so it must be removed before the object is gone.
    SysRandom::SetScript(nullptr);
    EXPECT_EQ(mDraws.size(), 0U) << "scripted draws were left over";
}

}  // namespace wm::test
