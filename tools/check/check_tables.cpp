/*
 * Holds the loaded tables against the rules they must keep: required rows, limits, references to
 * skills and awards, and the way cards and foods are handed out. The rows come from StaticDataMgr,
 * and faults are added to the shared Inspection, so checking goes on after a fault. Cards and
 * foods run through the same template, each with its own record of granted ids. The starter deck
 * must be checked before the packs, because the pack check ends by looking for rows that neither
 * of them gave.
 */
#include <algorithm>
#include <map>
#include <span>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/global_consts.h"
#include "foundation/data/static_data_mgr.h"
#include "tools/check/inspection.h"

namespace wm {
namespace {

// The starter deck and the level-up counts stand in this row, so their faults are blamed on it.
constexpr Inspection::Row kConstants{"GlobalConsts", 1};

const StaticDataMgr& Tables() {
    return StaticDataMgr::Instance();
}

bool IsCollectable(const CardData& card) {
    return card.Visible && !card.SummonOnly;
}

bool IsCollectable(const ItemData& item) {
    return item.Visible;
}

/// The rows that the game knows by their ids.
void CheckKnownRows(Inspection& inspection) {
    const auto require = [&](const char* name, const auto& table, std::uint32_t id) {
        if (!table.Contains(id)) inspection.Fault(Concat("the table ", name, " needs a row ", id));
    };
    for (const std::uint32_t id : {1u, 1006u, 1012u}) require("Card", Tables().CardDataMap, id);
    require("Item", Tables().ItemDataMap, 1);
    require("Skill", Tables().SkillDataMap, 1);
    require("CardLevelUp", Tables().CardLevelUpDataMap, 1);
    require("GlobalConsts", Tables().GlobalConstsDataMap, 1);
    for (int level = 1; level <= GlobalConsts::已开发完成的关卡; ++level)
        require("GameLevel", Tables().GameLevelDataMap, level);
    // Rounds must be numbered without gaps: if the three rows are 1, 2 and 4, row 3 is reported.
    // An empty table still needs row 1.
    for (int round = 1; round <= std::max(1, Count(Tables().GameRoundDataMap)); ++round) {
        require("GameRound", Tables().GameRoundDataMap, round);
    }
}

void CheckLimits(Inspection& inspection, const GlobalConstsData& constants) {
    if (std::ranges::min(constants.LevelUpExpCount) < 1)
        inspection.Fault(kConstants, "every LevelUpExpCount must be above 0");
    for (const auto& [id, level] : Tables().GameLevelDataMap) {
        if (level.RewardDiamondParam < 1)
            inspection.Fault({"GameLevel", id}, "a win without a reward is never recorded");
    }
    for (const auto& [id, round] : Tables().GameRoundDataMap) {
        if (round.ShopCardCount > constants.MaxShopCardCount || round.ShopItemCount > constants.MaxShopItemCount) {
            inspection.Fault({"GameRound", id}, "more offers than the shop has places");
        }
        // Index 0 holds the ratio of stage 1. With UnlockStage 2 and the ratios 70, 30 and 5,
        // stage 3 is still locked, so the 5 is a fault.
        for (int stage = 1; stage <= Count(round.StageCardRatio); ++stage) {
            if (stage > round.UnlockStage && round.StageCardRatio[stage - 1] != 0) {
                inspection.Fault({"GameRound", id}, Concat("stage ", stage, " is locked, so its ratio must be 0"));
            }
        }
    }
    for (const auto& [id, levelUp] : Tables().CardLevelUpDataMap) {
        if (levelUp.BattleRateAddon >= 1)
            inspection.Fault({"CardLevelUp", id}, "with a certain race effect no insect ever dies");
    }
}

void CheckCardSkills(Inspection& inspection) {
    for (const auto& [id, card] : Tables().CardDataMap) {
        for (const std::uint32_t skill : {card.SkillID1, card.SkillID2, card.SkillID3}) {
            // Id 0 stands for an unused skill slot.
            if (skill != 0 && !Tables().SkillDataMap.Contains(skill))
                inspection.Fault({"Card", id}, Concat("there is no Skill row ", skill));
        }
    }
}

/// The cards or the foods as a collection: what a new profile has, and what the packs add.
template <class Row>
class Collection {
public:
    Collection(Inspection& inspection, const char* name, const Table<Row>& table)
        : mInspection(inspection), mName(name), mTable(table) {}

    // Ids of 0 are passed over. An id that Grant refuses counts towards no stage, so one wrong id
    // can also bring a second fault about the count of its stage.
    void CheckStarter(std::span<const std::uint32_t> ids, int least, int most) {
        std::map<int, int> countOfStage;
        for (const std::uint32_t id : ids) {
            if (const Row* row = id != 0 ? Grant(kConstants, id) : nullptr) ++countOfStage[row->Stage];
        }
        for (int stage = 1; stage <= GlobalConsts::MaxStage(); ++stage) {
            // A stage without rows gets the count 0 here and is still held against the limits.
            // With 3 to 5 allowed, a count of 2 is a fault.
            const int count = countOfStage[stage];
            if (count >= least && count <= most) continue;
            mInspection.Fault(kConstants, Concat("the starter deck has ", count, " ", mName, " rows of stage ", stage,
                                                 ", not ", least, " to ", most));
        }
    }

    // `list` picks which id list of a pack is read, so that cards and foods can share this method.
    // Without CheckStarter before it, the rows of the starter deck would be reported as impossible
    // to obtain.
    void CheckPacks(std::string IAPData::*list) {
        for (const auto& [id, pack] : Tables().IAPDataMap) {
            if (pack.IapType != EIapType::CardItemPack || (pack.*list).empty()) continue;
            // A piece that is not a number becomes id 0 instead of being dropped. Unless the table
            // has a row 0, "12|x" thus grants row 12 and reports row 0.
            for (const std::string& piece : Split(pack.*list, "|"))
                Grant({"IAP", id}, ParseNumber<std::uint32_t>(piece).value_or(0));
        }
        // Every row needs a valid stage, even one that cannot be collected; only collectable rows
        // must also have been granted.
        for (const auto& [id, row] : mTable) {
            if (row.Stage < 1 || row.Stage > GlobalConsts::MaxStage())
                mInspection.Fault({mName, id}, "there is no such stage");
            if (IsCollectable(row) && !mGranted.contains(id)) {
                mInspection.Fault({mName, id}, "cannot be obtained: it is neither in the starter deck nor in a pack");
            }
        }
    }

private:
    /// Null when the row cannot be granted.
    const Row* Grant(Inspection::Row giver, std::uint32_t id) {
        const Row* const row = mTable.Find(id);
        // The order of the tests matters. The row must be known to exist before it is looked into,
        // and an id is recorded only once the row has passed the other tests.
        const char* const fault = !row                          ? " does not exist"
                                  : !IsCollectable(*row)        ? " cannot be collected"
                                  : !mGranted.insert(id).second ? " is given twice"
                                                                : nullptr;
        if (fault) mInspection.Fault(giver, Concat(mName, " row ", id, fault));
        return fault ? nullptr : row;
    }

    Inspection& mInspection;
    const char* mName;
    const Table<Row>& mTable;
    // Ids given so far by the starter deck and the packs together. When an id comes up again, the
    // later giver is blamed.
    std::set<std::uint32_t> mGranted;
};

void CheckAwards(Inspection& inspection) {
    for (const auto& [id, achievement] : Tables().AchievementDataMap) {
        const std::uint32_t award = achievement.AwardIDParam;
        // The award type decides which table the id refers to; awards of other types are not
        // looked up.
        if ((achievement.AwardType == EAwardType::角色 && !Tables().CardDataMap.Contains(award)) ||
            (achievement.AwardType == EAwardType::食物道具 && !Tables().ItemDataMap.Contains(award))) {
            inspection.Fault({"Achievement", id}, Concat("the award ", award, " does not exist"));
        }
    }
}

}  // namespace

void CheckTables(Inspection& inspection) {
    CheckKnownRows(inspection);
    const GlobalConstsData& constants = GlobalConsts::RawData();
    CheckLimits(inspection, constants);
    CheckCardSkills(inspection);
    CheckAwards(inspection);

    Collection cards(inspection, "Card", Tables().CardDataMap);
    cards.CheckStarter(constants.InitialGameCard, constants.MinCardCountPerStage, constants.MaxCardCountPerStage);
    cards.CheckPacks(&IAPData::StringCardIDs);
    Collection foods(inspection, "Item", Tables().ItemDataMap);
    foods.CheckStarter(constants.InitialGameItem, constants.MinItemCountPerStage, constants.MaxItemCountPerStage);
    foods.CheckPacks(&IAPData::StringItemIDs);
}

}  // namespace wm
