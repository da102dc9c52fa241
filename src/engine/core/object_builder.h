#pragma once

#include <utility>
#include <vector>

#include "engine/core/data_node.h"
#include "engine/core/field.h"

namespace wm {

/// Puts trees of objects together, from a description or from an original. The new tree gets no callback: it stays
/// dormant until its activity is refreshed.
class ObjectBuilder {
public:
    /// From an expanded description. A faulty one throws and leaves nothing behind.
    static Object& Build(const DataNode& description, Object& parent);
    static Object& Copy(const Object& original, Object& parent);

private:
    void Describe(Object& object, const DataNode& description);
    void AddComponent(Object& object, const DataNode& name, const DataNode& fields);
    static void SetFields(Component& component, const DataNode& fields);
    Object& CopyTree(const Object& original, Object& parent);

    // Fields are set once the whole tree stands, because they may refer to any part of it.
    std::vector<std::pair<Component*, const DataNode*>> mDescribed;
    std::vector<std::pair<const Component*, Component*>> mCopied;
    CloneMap mClones;
};

}  // namespace wm
