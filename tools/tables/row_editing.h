#pragma once

#include <functional>
#include <optional>
#include <string>

#include "tools/tables/table_source.h"

/// What the shorthands do to a source. Whatever they add points at the place that it was made from.
namespace wm {

void SetField(DataNode& row, const std::string& field, const std::string& value);
/// Leaves a field that the author gave.
void SetDefault(DataNode& row, const std::string& field, const std::string& value);
/// Removes the field and returns it.
std::optional<DataNode> TakeField(DataNode& row, std::string_view field);
/// Fails when the map lacks it.
const DataNode& Required(const DataNode& map, std::string_view field);

/// The row of a table whose `Key` is the node's text; fails when there is none.
const DataNode& RowByKey(const TableSource& source, std::string_view table, const DataNode& key);

/// A text in a language, or in English where that lacks it. Fails at `user` when there is no such text.
const std::string& TextIn(const TableSource& source, int language, const std::string& name, const DataNode& user);
/// Adds a text in every language.
void AddText(TableSource& source, const std::string& name, const DataNode& origin,
             const std::function<std::string(int language)>& write);

}  // namespace wm
