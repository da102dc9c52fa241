#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "tools/tables/table_source.h"

namespace wm {

/// One run of the content check: what is being looked at, and the faults found so far. The rows themselves are in
/// StaticDataMgr.
class Inspection {
public:
    /// A row of a table, to blame.
    struct Row {
        std::string_view table;
        std::uint32_t id;
    };

    void Fault(std::string message);
    void Fault(const DataNode& place, const std::string& message);
    void Fault(Row row, const std::string& message);

    /// Where the row was written.
    const DataNode& PlaceOf(Row row) const;

    TableSource source;
    std::set<std::string> resources;  ///< Every path, without its extension.
    std::vector<std::string> faults;
};

/// Ids, the limits that the rules rely on, the starter deck and the packs.
void CheckTables(Inspection& inspection);
/// That every skill, buff and food can be built, and can act where it fires.
void CheckAbilities(Inspection& inspection);
/// That the languages agree with each other, and that every text can be drawn.
void CheckTexts(Inspection& inspection);
/// That the texts, pictures, sounds and effects which tables, scenes and code name exist.
void CheckRequests(Inspection& inspection, const std::string& objectsFolder, const std::string& codeFolder);

}  // namespace wm
