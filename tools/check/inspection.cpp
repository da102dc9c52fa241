/*
 * Collects faults without repeats, in the order they were found; the overloads add the row and
 * then the file and line in front of the message.
 */
#include "tools/check/inspection.h"

#include <algorithm>

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm {

void Inspection::Fault(std::string message) {
    if (std::ranges::find(faults, message) == faults.end()) faults.push_back(std::move(message));
}

void Inspection::Fault(const DataNode& place, const std::string& message) {
    Fault(Concat(*place.file, ":", place.line, ": ", message));
}

void Inspection::Fault(Row row, const std::string& message) {
    Fault(PlaceOf(row), Concat(row.table, " row ", row.id, ": ", message));
}

// The result refers into `source`. An ID that is not a number matches no row.
const DataNode& Inspection::PlaceOf(Row row) const {
    for (const DataNode& node : source.rows.At(row.table)) {
        if (ParseNumber<std::uint32_t>(node.Find("ID")->text) == row.id) return node;
    }
    throw Error(Concat(row.table, " has no row ", row.id));
}

}  // namespace wm
