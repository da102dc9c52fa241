/*
 * Edits the rows and texts of a TableSource and looks them up by field, key or name. New nodes
 * take their file and line from an existing node, so that a later failure points at what the
 * author wrote. The lookups return references into the source, which are to be used before that
 * row or table changes.
 */
#include "tools/tables/row_editing.h"

#include "engine/base/format.h"

namespace wm {
namespace {

DataNode TextNode(const std::string& key, const std::string& text, const DataNode& origin) {
    return {.kind = DataNode::EKind::Text, .key = key, .text = text, .file = origin.file, .line = origin.line};
}

}  // namespace

void SetField(DataNode& row, const std::string& field, const std::string& value) {
    // Taking the old field out first keeps its file and line for the new node, which goes to the
    // end of the row.
    const auto former = TakeField(row, field);
    row.items.push_back(TextNode(field, value, former ? *former : row));
}

void SetDefault(DataNode& row, const std::string& field, const std::string& value) {
    if (!row.Find(field)) SetField(row, field, value);
}

std::optional<DataNode> TakeField(DataNode& row, std::string_view field) {
    const DataNode* const found = row.Find(field);
    if (!found) return std::nullopt;
    // The copy comes before the erase, which changes the items that `found` points into.
    DataNode taken = *found;
    row.items.erase(row.items.begin() + (found - row.items.data()));
    return taken;
}

const DataNode& Required(const DataNode& map, std::string_view field) {
    const DataNode* const found = map.Find(field);
    if (!found) map.Fail(Concat("'", field, "' is missing"));
    return *found;
}

const DataNode& RowByKey(const TableSource& source, std::string_view table, const DataNode& key) {
    for (const DataNode& row : source.rows.At(table)) {
        // Rows without a Key are passed over, and the first match wins.
        const DataNode* const rowKey = row.Find("Key");
        if (rowKey && rowKey->text == key.Text()) return row;
    }
    key.Fail(Concat("no row of ", table, " has the key '", key.text, "'"));
}

const std::string& TextIn(const TableSource& source, int language, const std::string& name, const DataNode& user) {
    const DataNode* text = source.texts[language].Find(name);
    if (!text) text = source.texts.front().Find(name);
    if (!text) user.Fail("there is no English text " + name);
    return text->Text();
}

void AddText(TableSource& source, const std::string& name, const DataNode& origin,
             const std::function<std::string(int language)>& write) {
    if (source.texts.front().Contains(name)) origin.Fail("the text " + name + " exists already");
    // Every language gets an entry, so CompileTexts notes no gap under this name even where
    // `write` fell back on English.
    for (int language = 0; language < kLanguageCount; ++language) {
        DataNode text = TextNode(name, write(language), origin);
        source.texts[language][name] = std::move(text);
    }
}

}  // namespace wm
