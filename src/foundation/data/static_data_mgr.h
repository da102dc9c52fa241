#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>

#include "engine/base/ordered_map.h"
#include "foundation/data/records.h"

namespace wm {

class AssetBundle;

/// Rows by ID, walked in the order of their file: `Find` gives a row or null, `At` a row or an Error.
template <class Row>
using Table = OrderedMap<std::uint32_t, Row>;

/// The game's fixed data. `LoadData` fills the maps once, at start-up; after that everybody reads them directly, from
/// any thread, and pointers to their rows stay good.
class StaticDataMgr {
public:
    /// Assign a new manager to it to forget the tables.
    static StaticDataMgr& Instance();

    /// Reads the eleven files. Broken data stops it with an Error, and the later tables stay empty.
    void LoadData();

    /// The decrypted table; none when it does not decrypt, and an Error when it is missing.
    static std::optional<std::string> OpenBinDataFile(const std::string& filename);

    /// Reads one table into `dic`, showing each row to `process`.
    template <class Row>
    static void LoadDataBinWorker(const std::string& filename, Table<Row>& dic,
                                  const std::type_identity_t<std::function<void(const Row&)>>& process = {}) {
        ReadRows(filename, [&](ByteReader& br) {
            Row row;
            row.ReadFromStream(br);
            if (dic.Contains(row.ID)) throw Error("the ID " + std::to_string(row.ID) + " is used twice");
            const Row& added = dic[row.ID] = row;
            if (process) process(added);
        });
    }

    /// Calls `visit(name, map)` for each table in loading order. Its file is the name followed by ".bytes".
    template <class Self, class Visit>
    static void ForEachTable(Self& tables, Visit visit) {
        visit("Achievement", tables.AchievementDataMap);
        visit("Buff", tables.BuffDataMap);
        visit("Card", tables.CardDataMap);
        visit("CardLevelUp", tables.CardLevelUpDataMap);
        visit("GameLevel", tables.GameLevelDataMap);
        visit("GameRound", tables.GameRoundDataMap);
        visit("GlobalConsts", tables.GlobalConstsDataMap);
        visit("IAP", tables.IAPDataMap);
        visit("Item", tables.ItemDataMap);
        visit("Skill", tables.SkillDataMap);
        visit("Strings", tables.StringsDataMap);
    }

    /// When set, the next `LoadData` reads the tables from this bundle and then lets go of it.
    static inline std::shared_ptr<AssetBundle> XmlAssetBundle;

    Table<AchievementData> AchievementDataMap;
    Table<BuffData> BuffDataMap;
    Table<CardData> CardDataMap;
    Table<CardLevelUpData> CardLevelUpDataMap;
    Table<GameLevelData> GameLevelDataMap;
    Table<GameRoundData> GameRoundDataMap;
    Table<GlobalConstsData> GlobalConstsDataMap;
    Table<IAPData> IAPDataMap;
    Table<ItemData> ItemDataMap;
    Table<SkillData> SkillDataMap;
    Table<StringsData> StringsDataMap;

private:
    static void ReadRows(const std::string& filename, const std::function<void(ByteReader&)>& readRow);
};

}  // namespace wm
