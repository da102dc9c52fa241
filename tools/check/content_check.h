#pragma once

#include <string>
#include <vector>

namespace wm {

/// Loads a content folder with the game's own code, and holds it against itself, the baked resources and what the
/// code in `codeFolder` asks for. Returns the faults, each beginning with its file and line. The content's tables
/// stay loaded. There must be no World.
std::vector<std::string> CheckContent(const std::string& contentFolder, const std::string& codeFolder);

}  // namespace wm
