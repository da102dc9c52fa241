/*
 * Keeps the table of declared component classes and answers lookups by name or by class. Each
 * ComponentType enters itself on construction; loading, cloning and calls by name then find the
 * type and its members, going on to the base class's type where needed. A failed lookup gives
 * null, while an argument or record entry that does not fit is an error.
 */
#include "engine/core/reflection.h"

#include <algorithm>
#include <typeindex>
#include <unordered_map>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm {
namespace {

struct Registry {
    std::vector<const ComponentType*> all;
    std::unordered_map<std::string_view, const ComponentType*> byName;
    std::unordered_map<std::type_index, const ComponentType*> byType;
};

Registry& TheRegistry() {
    // A local static is constructed on the first call. The declared types are static objects in
    // several source files, with no fixed order between them, so whichever comes first has to find
    // the registry ready.
    static Registry registry;
    return registry;
}

template <class Map, class Key>
const ComponentType* Lookup(const Map& map, const Key& key) {
    const auto found = map.find(key);
    return found == map.end() ? nullptr : found->second;
}

const Member* FindIn(const Members& members, std::string_view name) {
    const auto found = std::ranges::find(members, name, &Member::name);
    return found == members.end() ? nullptr : &*found;
}

template <class T>
std::optional<T> FromText(const std::string& text) {
    if constexpr (std::same_as<T, bool>) {
        return text == "true" || text == "false" ? std::optional(text == "true") : std::nullopt;
    } else if constexpr (std::is_arithmetic_v<T>) {
        return ParseNumber<T>(text);
    } else {
        return std::nullopt;
    }
}

}  // namespace

ComponentType::ComponentType(std::string_view name, const std::type_info& type, const std::type_info& base, Maker maker,
                             Members members)
    : mName(name), mBase(base), mMaker(maker), mMembers(std::move(members)) {
    TheRegistry().all.push_back(this);
    // The map keeps a view and a bare pointer, so the name's characters and this object must
    // outlive it. A later type of the same name replaces the earlier one here.
    TheRegistry().byName[name] = this;
    TheRegistry().byType[type] = this;
}

const ComponentType* ComponentType::Find(std::string_view name) {
    return Lookup(TheRegistry().byName, name);
}

const ComponentType* ComponentType::Of(const std::type_info& type) {
    return Lookup(TheRegistry().byType, type);
}

const ComponentType* ComponentType::Of(const Component& component) {
    // typeid looks at the object's actual class, so an undeclared class derived from a declared
    // one gives null.
    return Of(typeid(component));
}

const std::vector<const ComponentType*>& ComponentType::All() {
    return TheRegistry().all;
}

const Member* ComponentType::FindMember(std::string_view name) const {
    // A class's own member hides one of the same name in its base.
    if (const Member* member = FindIn(mMembers, name)) return member;
    const ComponentType* base = Of(mBase);
    return base ? base->FindMember(name) : nullptr;
}

void ComponentType::CopyFields(const Component& from, Component& to, const CloneMap& clones) const {
    if (const ComponentType* base = Of(mBase)) base->CopyFields(from, to, clones);
    for (const Member& member : mMembers) {
        // The untyped pointers must be made from Component, because Describe casts them back to
        // that first. Handlers have no `copy` and are skipped.
        if (member.copy) member.copy(&from, &to, clones);
    }
}

HandlerCall FindHandler(const Component& component, std::string_view name) {
    const ComponentType* type = ComponentType::Of(component);
    const Member* member = type ? type->FindMember(name) : nullptr;
    return member ? member->call : nullptr;
}

namespace detail {

template <class T>
T ArgumentAs(const MessageArgument& argument) {
    // Kinds are not converted into each other: an int given to a float handler is an error, though
    // the text "3" is parsed. No argument at all gives the default value, such as 0.
    if (const T* value = std::get_if<T>(&argument)) return *value;
    if (std::holds_alternative<std::monostate>(argument)) return {};
    const auto* text = std::get_if<std::string>(&argument);
    if (const auto parsed = text ? FromText<T>(*text) : std::nullopt) return *parsed;
    throw Error("A handler was given an argument of the wrong kind" + (text ? ": " + *text : ""));
}

// The body is visible only in this source file, so each handler parameter type needs a line here;
// without one, a handler of that type does not link.
template bool ArgumentAs(const MessageArgument&);
template int ArgumentAs(const MessageArgument&);
template float ArgumentAs(const MessageArgument&);
template std::string ArgumentAs(const MessageArgument&);
template Vec2 ArgumentAs(const MessageArgument&);

void ReadRecord(const Members& members, void* record, const DataNode& node, Object& owner) {
    for (const DataNode& entry : node.Entries()) {
        const Member* member = FindIn(members, entry.key);
        if (!member) entry.Fail("unknown field '" + entry.key + "'");
        // Fields that the node does not name keep their present values.
        member->read(record, entry, owner);
    }
}

}  // namespace detail
}  // namespace wm
