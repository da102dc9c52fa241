#pragma once

#include <string>

#include "engine/base/resources.h"
#include "engine/core/data_node.h"
#include "engine/core/object.h"

namespace wm {

/// A file that describes a tree of objects: a scene, or a template to include or to clone. See docs/scenes.md.
class Template {
public:
    static constexpr std::string_view kExtensions[] = {".yaml"};
    static Asset<Template> Load(const ResourceFile& file);

    /// The tree that a template's path describes, for cloning; an Error when it is missing or faulty. It is built
    /// once for each world, lies outside the scene and is never active.
    static Object& Root(const std::string& path);

    /// Builds what a piece of YAML describes, in the scene. Unlike a clone it may refer to objects around `parent`.
    static Object& Build(const std::string& yaml, Object* parent = nullptr);

    /// The file with its includes, repeats and parameters written out.
    DataNode Expand() const;

    std::string path;
    DataNode source;
};

}  // namespace wm
