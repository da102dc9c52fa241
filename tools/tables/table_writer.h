#pragma once

#include <string>

#include "foundation/data/static_data_mgr.h"

namespace wm {

/// The encrypted table files by file name, in loading order.
OrderedMap<std::string, std::string> EncodeTables(const StaticDataMgr& tables);

/// Writes them into the folder, which it makes.
void WriteTables(const StaticDataMgr& tables, const std::string& folder);

}  // namespace wm
