#pragma once

#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace wm {

/// One value of a scene or template file: nothing, a text, a list or a map. It knows where it was written, so that
/// whoever cannot use it can say so with file and line.
struct DataNode {
    enum class EKind { Null, Text, List, Map };

    /// Reads YAML. `fileName` is what messages call it.
    static DataNode Parse(const std::string& yaml, const std::string& fileName);

    bool IsNull() const { return kind == EKind::Null; }
    bool IsText() const { return kind == EKind::Text; }
    bool IsList() const { return kind == EKind::List; }
    bool IsMap() const { return kind == EKind::Map; }

    /// The value of a map's key, or null.
    const DataNode* Find(std::string_view name) const;
    DataNode* Find(std::string_view name);

    /// These fail unless the node is of that kind. Nothing counts as an empty text, list or map.
    const std::string& Text() const;
    const std::vector<DataNode>& List() const;
    const std::vector<DataNode>& Entries() const;
    /// A list's items, or else the node itself as the only one.
    std::span<const DataNode> OneOrMany() const { return IsList() || IsNull() ? std::span(items) : std::span(this, 1); }
    double Number() const;
    bool Flag() const;

    /// Throws an Error that begins with the file and the line.
    [[noreturn]] void Fail(const std::string& message) const;

    EKind kind = EKind::Null;
    std::string key;  ///< Its name in the map that holds it.
    std::string text;
    std::vector<DataNode> items;  ///< Of a list or a map, in the order written.
    std::shared_ptr<const std::string> file;
    int line = 0;
};

}  // namespace wm
