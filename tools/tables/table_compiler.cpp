/*
 * Turns the plain rows of a TableSource into the typed tables of a StaticDataMgr. CompileTexts
 * runs first, because it gives the numbers that stand for text names in the rows. AddRow then
 * matches each authored field to a member of the row by name, and FieldParser picks the conversion
 * from that member's type. A field that cannot be converted fails with its table, row and field in
 * front of the reason.
 */
#include "tools/tables/table_compiler.h"

#include <cmath>

#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/record_fields.h"

namespace wm {
namespace {

using TextIds = OrderedMap<std::string, TextId>;

/// Reads the value that an author gave for one field of one row.
class FieldParser {
public:
    FieldParser(std::string row, std::string_view field, const TextIds& textIds)
        : mPlace(Concat(row, ", field ", field, ": ")), mTextIds(textIds) {
        // Fields with these names hold the number of a text, unless the member is a string, a bool
        // or an enum, which Parse handles first.
        mNamesText =
            field == "Name" || field == "Description" || field == "Title" || field == "DisplayName" || field == "Desc";
    }

    template <class T>
    void Parse(const DataNode& node, T& value) const {
        if (!node.IsText() && !node.IsNull()) Fail(node, "expected a single value");
        if constexpr (std::is_same_v<T, std::string>) {
            value = node.text;
        } else if constexpr (std::is_same_v<T, bool>) {
            if (node.text != "true" && node.text != "false") Refuse(node, "neither true nor false");
            value = node.text == "true";
        } else if constexpr (NamedEnum<T>) {
            const auto member = ParseEnum<T>(node.text);
            if (!member) Refuse(node, "not the name of a member");
            value = *member;
        } else if (mNamesText) {
            if (!mTextIds.Contains(node.text)) Refuse(node, "not the name of an English text");
            value = static_cast<T>(mTextIds.At(node.text));
        } else {
            const auto number = ParseNumber<T>(node.text);
            // isfinite turns away infinities and NaN, which a floating-point field could hold.
            if (!number || !std::isfinite(*number)) Refuse(node, "not a number that the field can hold");
            value = *number;
        }
    }

    template <class T, std::size_t kCapacity>
    void Parse(const DataNode& node, std::array<T, kCapacity>& values) const {
        if (!node.IsList()) Fail(node, "expected a list");
        if (node.items.size() > kCapacity) Fail(node, Concat("the list has room for ", kCapacity, " items"));
        // A shorter list leaves the remaining elements as they were in the new row.
        for (std::size_t i = 0; i < node.items.size(); ++i) Parse(node.items[i], values[i]);
    }

    void Parse(const DataNode& node, RoundFactors& factors) const {
        if (node.items.size() != factors.size()) Fail(node, Concat("expected a list of ", factors.size(), " rounds"));
        // The cast selects the array overload; without it the call would choose this one again and
        // never end.
        Parse(node, static_cast<RoundFactors::array&>(factors));
    }

    [[noreturn]] void Fail(const DataNode& node, const std::string& why) const { node.Fail(mPlace + why); }

private:
    [[noreturn]] void Refuse(const DataNode& node, const char* why) const {
        Fail(node, Concat("'", node.text, "' is ", why));
    }

    std::string mPlace;
    const TextIds& mTextIds;
    bool mNamesText;
};

template <class Row>
void AddRow(Table<Row>& table, std::string_view tableName, const DataNode& node, const TextIds& textIds) {
    const DataNode* const id = node.Find("ID");
    if (!id) node.Fail(Concat(tableName, ": a row must be a map with an ID"));
    const std::string rowName = Concat(tableName, " row ", id->text);
    // Members that the author leaves out keep the values that the row starts with.
    Row row;
    for (const DataNode& value : node.items) {
        const FieldParser parser(rowName, value.key, textIds);
        bool known = false;
        // The members differ in type, so the lambda is generic, and the one whose name matches
        // selects the Parse overload. A misspelt field matches none and leaves `known` false.
        ForEachField(row, [&](std::string_view field, auto& member) {
            if (field != value.key) return;
            known = true;
            parser.Parse(value, member);
        });
        if (!known) parser.Fail(value, "there is no such field");
    }
    // This waits until the fields are parsed, since `row.ID` is not set before. Without it the
    // later row would replace the earlier one.
    if (table.Contains(row.ID)) FieldParser(rowName, "ID", textIds).Fail(*id, "an earlier row has it");
    table[row.ID] = row;
}

/// Numbers the English texts from 1, so that 0 is no text.
TextIds CompileTexts(const TableSource& source, CompiledTables& compiled) {
    const TableSource::Texts& english = source.texts.front();
    // Numbers are given to English names only, so a name that just another language has would get
    // none.
    for (const TableSource::Texts& texts : source.texts) {
        for (const auto& [name, text] : texts) {
            if (!english.Contains(name)) text.Fail("the text " + name + " does not exist in English");
        }
    }
    TextIds ids;
    for (const auto& [name, original] : english) {
        // The IDs follow the order of the English texts: the third gets 3, and a text put in
        // before it shifts it to 4.
        const auto id = static_cast<TextId>(ids.size() + 1);
        ids[name] = id;
        StringsData& row = compiled.tables.StringsDataMap[id];
        row.ID = id;
        row.RefName = name;
        for (int language = 0; language < kLanguageCount; ++language) {
            const DataNode* const translation = source.texts[language].Find(name);
            row.Strings[language] = (translation ? *translation : original).Text();
            // The row already has the English text by now; the gap is noted for the caller and is
            // no failure.
            if (!translation)
                compiled.missingTranslations.push_back({static_cast<StringMgr::ELanguage>(language), name});
        }
    }
    return ids;
}

}  // namespace

CompiledTables CompileTables(const TableSource& source) {
    CompiledTables compiled;
    const TextIds textIds = CompileTexts(source, compiled);
    StaticDataMgr::ForEachTable(compiled.tables, [&](std::string_view name, auto& table) {
        // A table for which the source has no rows stays empty.
        if (!source.rows.Contains(name)) return;
        for (const DataNode& row : source.rows.At(name)) AddRow(table, name, row, textIds);
    });
    return compiled;
}

}  // namespace wm
