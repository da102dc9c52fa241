/*
 * Rewrites a TableSource in place, in passes that ExpandShorthand runs in a fixed order. Ranges
 * become single rows, keyed rows get names, abilities become fields and texts, and keys in lists
 * become IDs. The keys that link the rows serve these passes and are removed after the last
 * lookup. Achievement descriptions are filled from their rows at the end.
 */
#include "tools/tables/shorthand.h"

#include <algorithm>
#include <cmath>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "tools/tables/ability_shorthand.h"
#include "tools/tables/phrase.h"
#include "tools/tables/row_editing.h"

namespace wm {
namespace {

constexpr int kSkillLevels = 3;

/// A curve maps row ids to values and runs straight between them. One of whole numbers is rounded down.
std::string CurveAt(const DataNode& curve, int id) {
    const auto idOf = [](const DataNode& point) {
        const auto pointId = ParseNumber<int>(point.key);
        if (!pointId) point.Fail("'" + point.key + "' is not a row's ID");
        return *pointId;
    };
    // A single fractional point is enough to keep the whole curve from being rounded.
    const bool whole = std::ranges::all_of(
        curve.items, [](const DataNode& point) { return ParseNumber<int>(point.text).has_value(); });
    for (std::size_t i = 1; i < curve.items.size(); ++i) {
        const DataNode& from = curve.items[i - 1];
        const DataNode& to = curve.items[i];
        if (id < idOf(from) || id > idOf(to)) continue;
        // With the points 1: 10 and 4: 20, row 2 gets 10 + 10 * 1 / 3 = 13.33, which is rounded
        // down to 13.
        const double value =
            from.Number() + (to.Number() - from.Number()) * (id - idOf(from)) / (idOf(to) - idOf(from));
        return ToText(whole ? std::floor(value) : value);
    }
    // A curve is not extended past its ends, and one point alone covers no row.
    curve.Fail(Concat("the curve of ", curve.key, " does not reach row ", id));
}

/// `ID: 1..100` stands for those rows.
void ExpandRanges(std::vector<DataNode>& rows) {
    // The rows are built aside, as growing `rows` would break the loop over it.
    std::vector<DataNode> expanded;
    for (const DataNode& row : rows) {
        const DataNode* const ids = row.Find("ID");
        const auto ends = Split(ids ? ids->text : "", "..");
        if (ends.size() != 2) {
            expanded.push_back(row);
            continue;
        }
        const auto first = ParseNumber<std::uint16_t>(ends[0]);
        const auto last = ParseNumber<std::uint16_t>(ends[1]);
        if (!first || !last || *first > *last) ids->Fail("'" + ids->text + "' is not a range of IDs");
        // `id` is an int so that the loop can end when the last ID is 65535.
        for (int id = *first; id <= *last; ++id) {
            DataNode& copy = expanded.emplace_back(row);
            SetField(copy, "ID", ToText(id));
            // This goes over `row`, since SetField reorders the copy. Each map in such a row is
            // read as a curve, so the row cannot hold an `Ability` map.
            for (const DataNode& field : row.items) {
                if (field.IsMap()) SetField(copy, field.key, CurveAt(field, id));
            }
        }
    }
    rows = std::move(expanded);
}

/// A row's key names its text, its picture and its voice.
void NameByKey(std::string_view table, DataNode& row) {
    if (!row.Find("Key")) return;
    // This is a copy because SetDefault may move the row's items.
    const std::string key = row.Find("Key")->Text();
    // A card with the key `fox` gets the Name `card_fox`, and `fox` as its ImageName and Sound.
    SetDefault(row, "Name", ToLower(table) + "_" + key);
    // Buffs keep their badges among the pictures of the foods.
    SetDefault(row, "ImageName", table == "Buff" ? "buff_" + key : key);
    if (table != "Buff") SetDefault(row, "Visible", "true");
    if (table == "Card") SetDefault(row, "Sound", key);
}

/// A card's ability becomes a skill row for each level; a buff's or a food's goes into its own row.
void ExpandAbility(TableSource& source, const DataNode& vocabulary, std::string_view table, DataNode& row) {
    const auto ability = TakeField(row, "Ability");
    if (!ability) return;
    const std::string name = Required(row, "Name").Text() + "_ability";
    if (table != "Card") return AbilityShorthand(source, vocabulary, *ability, 1).WriteInto(row, name, false);
    for (int level = 1; level <= kSkillLevels; ++level) {
        // Each card has a block of three skill IDs: card 5 gets (5 - 1) * 3 + 1 = 13 up to 15.
        const std::string id = ToText((Required(row, "ID").Number() - 1) * kSkillLevels + level);
        DataNode skill{.kind = DataNode::EKind::Map, .file = ability->file, .line = ability->line};
        SetField(skill, "ID", id);
        AbilityShorthand(source, vocabulary, *ability, level).WriteInto(skill, Concat(name, level), true);
        source.rows["Skill"].push_back(skill);
        SetField(row, Concat("SkillID", level), id);
    }
}

/// Turns the keys in a row's list into the ids of their rows in `table`. Returns all of the list's ids.
std::vector<std::string> ResolveKeys(const TableSource& source, DataNode& list, std::string_view table) {
    std::vector<std::string> ids;
    for (DataNode& item : list.items) {
        // An item that is already a number is taken as an ID and not looked up.
        if (!ParseNumber<std::uint32_t>(item.Text())) item.text = Required(RowByKey(source, table, item), "ID").Text();
        ids.push_back(item.text);
    }
    return ids;
}

void ResolveCollections(TableSource& source, const std::string& table) {
    for (DataNode& row : source.rows["GlobalConsts"]) {
        if (DataNode* list = row.Find("InitialGame" + table)) ResolveKeys(source, *list, table);
    }
    for (DataNode& row : source.rows["IAP"]) {
        const std::string field = "String" + table + "IDs";
        DataNode* const list = row.Find(field);
        // The list becomes one text such as `3|7`; a field that is not a list is left alone.
        if (list && list->IsList()) SetField(row, field, Join(ResolveKeys(source, *list, table), "|"));
    }
}

/// An achievement's description may quote the fields of its row.
void FillDescription(TableSource& source, DataNode& row) {
    if (!row.Find("Description")) return;
    const DataNode phrase = *row.Find("Description");
    const DataNode* const english = source.texts.front().Find(phrase.Text());
    if (!english || Phrase::Blanks(english->text).empty()) return;
    // Rows may share a phrase, so each filled text gets a name of its own: `win` in row 7 becomes
    // `win7`.
    const std::string name = phrase.text + Required(row, "ID").Text();
    AddText(source, name, phrase, [&](int language) {
        return Phrase::Fill(TextIn(source, language, phrase.text, phrase),
                            [&](const std::string& field) { return Required(row, field).Text(); });
    });
    SetField(row, "Description", name);
}

}  // namespace

void ExpandShorthand(TableSource& source, const DataNode& vocabulary) {
    const auto forEachKeyedRow = [&](auto visit) {
        for (const char* table : {"Card", "Buff", "Item"}) {
            for (DataNode& row : source.rows[table]) visit(table, row);
        }
    };
    for (auto& table : source.rows) ExpandRanges(table.second);
    // All three tables are named before the first ability is expanded, because a description may
    // ask for the Name of a row in any of them.
    forEachKeyedRow(NameByKey);
    forEachKeyedRow([&](std::string_view table, DataNode& row) { ExpandAbility(source, vocabulary, table, row); });
    ResolveCollections(source, "Card");
    ResolveCollections(source, "Item");
    // RowByKey finds nothing once the keys are gone, so this follows the abilities and the
    // collections.
    forEachKeyedRow([](std::string_view, DataNode& row) { TakeField(row, "Key"); });
    for (DataNode& row : source.rows["Achievement"]) FillDescription(source, row);
}

}  // namespace wm
