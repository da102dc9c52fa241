#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/core/data_node.h"
#include "foundation/data/records.h"

namespace wm {

/// The tables as their authors wrote them (docs/tables.md). Every value still knows its file and line.
struct TableSource {
    /// Texts by reference name.
    using Texts = OrderedMap<std::string, DataNode>;

    /// Reads the folders tables/ and strings/ of a content folder, and writes out their shorthand.
    static TableSource Read(const std::string& contentFolder);

    /// The rows by the table's name in the game ("CardLevelUp").
    OrderedMap<std::string, std::vector<DataNode>> rows;
    /// At the number of each language.
    std::array<Texts, kLanguageCount> texts;
};

}  // namespace wm
