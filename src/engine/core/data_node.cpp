/*
 * Converts a parsed YAML document into a tree of DataNodes that know their file and line, then
 * offers checked access to it. Lists and maps both keep their children in `items`; a map's
 * children also carry a key. Reading a node as the wrong kind, or as a malformed value, throws an
 * error that names its place.
 */
#include "engine/core/data_node.h"

#include <yaml-cpp/yaml.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"
#include "engine/base/yaml_document.h"

namespace wm {
namespace {

constexpr int kMaxDepth = 100;

DataNode Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file, int depth) {
    // The parser counts lines from 0, people from 1. The file name is shared by all nodes.
    DataNode node{.file = file, .line = yaml.Mark().line + 1};
    // The root has depth 0, so depth 100 still passes and 101 fails, which bounds the recursion.
    if (depth > kMaxDepth) node.Fail("nested too deeply");
    // A null matches no branch and keeps the node's default kind.
    if (yaml.IsScalar()) {
        node.kind = DataNode::EKind::Text;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = DataNode::EKind::List;
        for (const auto& item : yaml) node.items.push_back(Convert(item, file, depth + 1));
    } else if (yaml.IsMap()) {
        node.kind = DataNode::EKind::Map;
        for (const auto& entry : yaml) {
            DataNode value = Convert(entry.second, file, depth + 1);
            value.key = entry.first.Scalar();
            // Errors should point at the key, as a nested value may begin on a later line.
            value.line = entry.first.Mark().line + 1;
            // The new entry is not in `items` yet, so a match is an earlier one.
            if (node.Find(value.key)) value.Fail("'" + value.key + "' is given twice");
            node.items.push_back(std::move(value));
        }
    }
    return node;
}

void Expect(const DataNode& node, DataNode::EKind kind, const char* what) {
    // Null passes as any kind, so a key with nothing after it reads as an empty list or map.
    if (node.kind == kind || node.IsNull()) return;
    node.Fail(Concat(node.key.empty() ? "this" : "'" + node.key + "'", " must be ", what));
}

}  // namespace

DataNode DataNode::Parse(const std::string& yaml, const std::string& fileName) {
    const YAML::Node document = Yaml::Parse(yaml, fileName);
    try {
        return Convert(document, std::make_shared<const std::string>(fileName), 0);
    } catch (const YAML::Exception& error) {
        // Gives the parser's own errors the same form as those from Fail.
        throw Error(Format("{0}:{1}: {2}", fileName, error.mark.line + 1, error.msg));
    }
}

const DataNode* DataNode::Find(std::string_view name) const {
    const auto found = std::ranges::find(items, name, &DataNode::key);
    // List items have no key, so without the kind check an empty name could match one.
    return IsMap() && found != items.end() ? &*found : nullptr;
}

DataNode* DataNode::Find(std::string_view name) {
    // Casting is fine here because this overload is called on a node that is not const.
    return const_cast<DataNode*>(std::as_const(*this).Find(name));
}

const std::string& DataNode::Text() const {
    Expect(*this, EKind::Text, "a single value");
    return text;
}

const std::vector<DataNode>& DataNode::List() const {
    Expect(*this, EKind::List, "a list");
    return items;
}

const std::vector<DataNode>& DataNode::Entries() const {
    Expect(*this, EKind::Map, "a map");
    return items;
}

double DataNode::Number() const {
    const auto number = ParseNumber<double>(Text());
    // Infinity and NaN are refused even where they parse.
    if (!number || !std::isfinite(*number)) Fail("'" + text + "' is not a number");
    return *number;
}

bool DataNode::Flag() const {
    // Text() checks the kind first. The spelling must be exact: `True` or `yes` fails.
    if (Text() != "true" && text != "false") Fail("'" + text + "' is neither true nor false");
    return text == "true";
}

void DataNode::Fail(const std::string& message) const {
    throw Error(Format("{0}:{1}: {2}", file ? *file : "?", line, message));
}

}  // namespace wm
