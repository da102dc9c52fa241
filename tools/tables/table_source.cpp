/*
 * Gathers a content folder's YAML into one TableSource, keeping values as DataNodes instead of
 * game records. Read walks the game's own table list to collect rows, then collects texts language
 * by language, and expands shorthand over both at the end. Paths are derived from table names, so
 * a table's file must be named as FileNameOf spells it.
 */
#include "tools/tables/table_source.h"

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "tools/tables/shorthand.h"

namespace wm {
namespace {

/// "CardLevelUp" is written in card_level_up, "IAP" in iap.
std::string FileNameOf(std::string_view table) {
    // An underscore goes in only after a lowercase letter, so runs of capitals stay whole:
    // "IAPItem" gives iapitem. Digits sort below 'Z' too, so "Top10" gives top_10.
    std::string name;
    for (const char letter : table) {
        if (letter <= 'Z' && !name.empty() && name.back() >= 'a') name += '_';
        name += letter;
    }
    return ToLower(name);
}

DataNode ParseFile(const std::string& file) {
    return DataNode::Parse(Files::Read(file), file);
}

std::vector<DataNode> ParseFolder(const std::string& folder) {
    std::vector<DataNode> files;
    for (const std::string& name : Files::List(folder, ".yaml"))
        files.push_back(ParseFile(Concat(folder, "/", name, ".yaml")));
    return files;
}

/// A table is one file or a folder of them.
std::vector<DataNode> ReadRows(const std::string& path) {
    std::vector<DataNode> files = ParseFolder(path);
    // The single file's rows come before the folder's. With neither present it is still read, so a
    // missing table reaches Files::Read instead of passing as empty.
    if (files.empty() || Files::Exists(path + ".yaml")) files.insert(files.begin(), ParseFile(path + ".yaml"));
    std::vector<DataNode> rows;
    for (const DataNode& file : files) rows.insert(rows.end(), file.List().begin(), file.List().end());
    return rows;
}

TableSource::Texts ReadTexts(const std::string& folder) {
    TableSource::Texts texts;
    for (const DataNode& file : ParseFolder(folder)) {
        for (const DataNode& text : file.Entries()) {
            // Has to precede the assignment below, which would replace the earlier text.
            if (const DataNode* first = texts.Find(text.key)) {
                text.Fail(Concat("the text ", text.key, " is also in ", *first->file, ":", first->line));
            }
            texts[text.key] = text;
        }
    }
    return texts;
}

}  // namespace

TableSource TableSource::Read(const std::string& contentFolder) {
    TableSource source;
    // Holds no rows; it only lets ForEachTable supply the names.
    const StaticDataMgr tables;
    StaticDataMgr::ForEachTable(tables, [&](std::string_view name, const auto&) {
        if (name != "Strings") source.rows[name] = ReadRows(contentFolder + "/tables/" + FileNameOf(name));
    });
    for (int language = 0; language < kLanguageCount; ++language) {
        const std::string code = StringMgr::GetLanguageCode(static_cast<StringMgr::ELanguage>(language));
        source.texts[language] = ReadTexts(Concat(contentFolder, "/strings/", code));
    }
    const std::string vocabulary = contentFolder + "/tables/vocabulary.yaml";
    // The vocabulary is optional, and an empty node replaces it. This comes last because it needs
    // the rows and texts gathered above.
    ExpandShorthand(source, Files::Exists(vocabulary) ? ParseFile(vocabulary) : DataNode{});
    return source;
}

}  // namespace wm
