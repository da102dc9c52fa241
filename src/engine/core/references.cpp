/*
 * Turns texts that refer to objects, templates and handlers into pointers, seen from an owner
 * object. Unless it begins with `.` or `..`, a path is tried below the owner first and then below
 * one ancestor after another, until a scope has a match. The three functions at the end accept
 * different numbers of results. A text that leads nowhere goes to Fail on its node, which has to
 * throw, since no value is returned after it.
 */
#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"
#include "engine/core/reflection.h"
#include "engine/core/template.h"

namespace wm {
namespace {

constexpr std::string_view kTemplatePrefix = "template:";

bool Matches(std::string_view name, std::string_view pattern) {
    const std::size_t star = pattern.find('*');
    if (star == std::string_view::npos) return name == pattern;
    // The length test keeps the two halves from overlapping: `aba` starts with `ab` and ends with
    // `ba`, but 3 + 1 < 5, so `ab*ba` does not match it.
    return name.size() + 1 >= pattern.size() && name.starts_with(pattern.substr(0, star)) &&
           name.ends_with(pattern.substr(star + 1));
}

/// Where the rest of a path leads from an object.
void Follow(Object& from, std::span<const std::string> path, std::vector<Object*>& found) {
    if (path.empty()) return found.push_back(&from);
    if (path.front() == ".") return Follow(from, path.subspan(1), found);
    if (path.front() == "..") {
        if (from.Parent()) Follow(*from.Parent(), path.subspan(1), found);
        return;
    }
    for (int i = 0; i < from.ChildCount(); ++i) {
        if (Matches(from.Child(i).Name(), path.front())) Follow(from.Child(i), path.subspan(1), found);
    }
}

/// The matches of a path that begins at the least depth below `scope`.
std::vector<Object*> Shallowest(Object& scope, std::span<const std::string> path) {
    std::vector<Object*> found;
    // Each level is searched to its end even after a match, so that SearchOne can report two
    // equally near objects. The whole path has to match: a near `Panel` without an `Icon` does not
    // hide a deeper `Panel/Icon`.
    for (std::vector<Object*> level = {&scope}; !level.empty() && found.empty();) {
        for (Object* object : std::exchange(level, {})) {
            Follow(*object, path, found);
            for (int i = 0; i < object->ChildCount(); ++i) level.push_back(&object->Child(i));
        }
    }
    return found;
}

/// Every match of a path that begins anywhere below `scope`, in tree order.
std::vector<Object*> Everywhere(Object& scope, std::span<const std::string> path) {
    std::vector<Object*> found;
    scope.ForEachInTree(ESearch::IncludeInactive, [&](Object& object) {
        if (&object != &scope && Matches(object.Name(), path.front())) Follow(object, path.subspan(1), found);
    });
    return found;
}

std::vector<Object*> Search(const DataNode& place, const std::string& reference, Object& owner) {
    const std::vector<std::string> path = Split(reference, "/");
    // Only a star in the first part widens the search to every depth; `Panel/Item*` still takes
    // the nearest level that matches.
    const bool wild = path.front().find('*') != std::string::npos;
    std::vector<Object*> found;
    if (path.front() == "." || path.front() == "..") {
        Follow(owner, path, found);
    } else {
        for (Object* scope = &owner; scope && found.empty(); scope = scope->Parent()) {
            found = wild ? Everywhere(*scope, path) : Shallowest(*scope, path);
            // Both searches look only below their scope, so the topmost object's own name is
            // tested here. A path such as `Root/Menu` thus works from deep in the tree if nothing
            // nearer matches.
            if (found.empty() && !scope->Parent() && scope->Name() == path.front()) {
                Follow(*scope, std::span(path).subspan(1), found);
            }
        }
    }
    if (found.empty()) place.Fail("no object '" + reference + "' is found from '" + owner.Path() + "'");
    return found;
}

Object& SearchOne(const DataNode& place, const std::string& reference, Object& owner) {
    const std::vector<Object*> found = Search(place, reference, owner);
    if (found.size() > 1) place.Fail("'" + reference + "' may mean " + found[0]->Path() + " or " + found[1]->Path());
    return *found.front();
}

bool Bind(Binding& binding, const Object& object, std::string_view handler) {
    for (const auto& component : object.Components()) {
        // Set before the handler is known, so after a miss it still points at the last component
        // tried. The binding counts only when true is returned.
        binding.target = component.get();
        binding.call = FindHandler(*component, handler);
        if (binding.call) return true;
    }
    return false;
}

/// "Handler", "Object.Handler", and either with "(argument)".
Binding ResolveBinding(const DataNode& node, Object& owner) {
    Binding binding;
    std::string handler = node.Text();
    // The argument comes off first, so that a dot in it is not taken for the one before the
    // handler. `Door.Open(0.5)` gives the argument `0.5`, and the rest splits at its last dot into
    // `Door` and `Open`.
    if (const std::size_t open = handler.find('('); open != std::string::npos && handler.ends_with(')')) {
        binding.argument = handler.substr(open + 1, handler.size() - open - 2);
        handler.resize(open);
    }
    if (const std::size_t dot = handler.rfind('.'); dot != std::string::npos) {
        if (Bind(binding, SearchOne(node, handler.substr(0, dot), owner), handler.substr(dot + 1))) return binding;
    } else {
        // Without an object's name, the owner and then its ancestors are asked, but not children
        // or siblings.
        for (const Object* object = &owner; object; object = object->Parent()) {
            if (Bind(binding, *object, handler)) return binding;
        }
    }
    node.Fail("no handler '" + handler + "' is found from '" + owner.Path() + "'");
}

}  // namespace

Object* ResolveReference(const DataNode& node, Object& owner) {
    if (node.Text().empty()) return nullptr;
    if (!node.text.starts_with(kTemplatePrefix)) return &SearchOne(node, node.text, owner);
    try {
        return &Template::Root(node.text.substr(kTemplatePrefix.size()));
    } catch (const Error& error) {
        node.Fail(error.what());
    }
}

std::vector<Object*> ResolveReferences(const DataNode& node, Object& owner) {
    if (node.text.find('*') != std::string::npos) return Search(node, node.text, owner);
    // An empty text gives a list holding one null, not an empty list.
    return {ResolveReference(node, owner)};
}

std::vector<Binding> ResolveBindings(const DataNode& node, Object& owner) {
    std::vector<Binding> bindings;
    for (const DataNode& item : node.OneOrMany()) bindings.push_back(ResolveBinding(item, owner));
    return bindings;
}

}  // namespace wm
