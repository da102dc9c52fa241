#include "engine/base/yaml_document.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <vector>

#include "engine/base/error.h"
#include "engine/base/format.h"

namespace wm::Yaml {
namespace {

/// Walks the document as its readers will, following every alias each time, and stops past `limit` values. Aliases
/// share their nodes, so the walk is the only way to know, and it must not recurse: they may even form a loop.
bool StaysWithin(const YAML::Node& root, std::size_t limit) {
    std::vector<YAML::Node> waiting = {root};
    for (std::size_t reached = 0; !waiting.empty(); ++reached) {
        if (reached == limit) return false;
        const YAML::Node node = waiting.back();
        waiting.pop_back();
        if (node.IsSequence()) {
            for (const YAML::Node& item : node) waiting.push_back(item);
        } else if (node.IsMap()) {
            for (const auto& entry : node) {
                waiting.push_back(entry.first);
                waiting.push_back(entry.second);
            }
        }
    }
    return true;
}

}  // namespace

YAML::Node Parse(std::string_view text, const std::string& fileName) {
    YAML::Node document;
    try {
        document = YAML::Load(std::string(text));
    } catch (const YAML::Exception& error) {
        throw Error(Format("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg));
    }
    const std::size_t limit = std::max(kLeastValues, text.size());
    if (!StaysWithin(document, limit)) {
        throw Error(
            Concat(fileName, ": its aliases stand for more than ", limit, " values, which no file of the game needs"));
    }
    return document;
}

}  // namespace wm::Yaml
