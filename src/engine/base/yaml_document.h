#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace YAML {
class Node;
}

/// The one way that the game reads YAML: settings, scenes, templates, the picture catalogue and the table sources.
namespace wm::Yaml {

/// The values that a document may stand for, at the least. A larger file may stand for as many values as it has bytes.
constexpr std::size_t kLeastValues = 100'000;

/// The document in the text. An Error that names the file for a syntax error, and for aliases that would stand for
/// more values than the file may: a few lines of them can mean billions.
YAML::Node Parse(std::string_view text, const std::string& fileName);

}  // namespace wm::Yaml
