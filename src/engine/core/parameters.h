#pragma once

#include <map>
#include <string>

#include "engine/core/data_node.h"

namespace wm {

/// The values that `$name` stands for at one place of a scene file.
using Parameters = std::map<std::string, DataNode, std::less<>>;

/// A text node with its `$name` and `$(arithmetic)` filled in. A lone parameter may turn it into a list or a map.
DataNode Substitute(const DataNode& node, const Parameters& parameters);

}  // namespace wm
