#pragma once

#include "tools/tables/table_source.h"

namespace wm {

/// Writes out what authors may abbreviate (docs/tables.md), so that only plain rows and texts are left: ranges of
/// rows with their curves, keys, and abilities with their skill rows and descriptions.
void ExpandShorthand(TableSource& source, const DataNode& vocabulary);

}  // namespace wm
