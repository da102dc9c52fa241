/*
 * Keeps the settings as a flat map from dotted key to a list of strings, with typed readers on
 * top. The first access parses the shipped file; Overlay and Set then replace values key by key.
 * All the readers go through List, which copies the value out under the lock, so converting and
 * checking it happen without the lock.
 */
#include "engine/base/settings.h"

#include <yaml-cpp/yaml.h>

#include <map>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/base/text.h"
#include "engine/base/yaml_document.h"

namespace wm::Settings {
namespace {

/// A single value is kept as a list of one.
using Values = std::map<std::string, std::vector<std::string>, std::less<>>;

// A name with nothing after it gives an empty text, so that setting counts as present.
std::string ScalarOf(const YAML::Node& node) {
    if (!node.IsScalar() && !node.IsNull()) throw YAML::Exception(node.Mark(), "expected a single value");
    return node.Scalar();
}

// A map "tables" that holds "key: a" ends up as "tables.key" with the list {"a"}. An empty
// document adds nothing.
void Flatten(const YAML::Node& map, const std::string& prefix, Values& values) {
    constexpr std::size_t kLongestKey = 500;  // Ends a map that contains itself through an alias.
    if (!map.IsMap() && !map.IsNull()) throw YAML::Exception(map.Mark(), "expected settings as name: value");
    // Each level adds at least its dot to the prefix, so even a map that loops back to itself
    // stops after some 500 levels.
    if (prefix.size() > kLongestKey) throw YAML::Exception(map.Mark(), "nested too deeply");
    for (const auto& entry : map) {
        const std::string key = prefix + ScalarOf(entry.first);
        if (entry.second.IsMap()) {
            Flatten(entry.second, key + ".", values);
        } else if (entry.second.IsSequence()) {
            // A list replaces the earlier one as a whole. An empty list leaves no items, which
            // Find reports as absent.
            values[key].clear();
            for (const auto& item : entry.second) values[key].push_back(ScalarOf(item));
        } else {
            values[key] = {ScalarOf(entry.second)};
        }
    }
}

// Works on its own copy of the values. When the file turns out bad halfway, the exception leaves
// the caller's map as it was, so Overlay applies a file wholly or not at all.
Values WithFile(Values values, const std::string& file) {
    const YAML::Node document = Yaml::Parse(Files::Read(file), file);
    try {
        Flatten(document, "", values);
    } catch (const YAML::Exception& error) {
        // yaml-cpp counts lines from 0.
        throw Error(Format("{0}:{1}: {2}", file, error.mark.line + 1, error.msg));
    }
    return values;
}

// The caller must hold gLock, since the reference leads straight into the shared map. If parsing
// the shipped file throws, the static stays unset and the next use tries again.
Values& TheValues() {
    static Values values = [] {
        const auto shipped = Resources::Locate("settings", ".yaml");
        return shipped ? WithFile({}, shipped->file) : Values{};
    }();
    return values;
}

std::mutex gLock;

}  // namespace

void Overlay(const std::string& file) {
    const std::scoped_lock lock(gLock);
    TheValues() = WithFile(TheValues(), file);
}

void Set(std::string_view key, std::string_view value) {
    const std::scoped_lock lock(gLock);
    // The shipped file is read before the assignment, even on first use, so it cannot replace the
    // new value later.
    TheValues()[std::string(key)] = {std::string(value)};
}

std::vector<std::string> List(std::string_view key) {
    const std::scoped_lock lock(gLock);
    const auto found = TheValues().find(key);
    return found == TheValues().end() ? std::vector<std::string>{} : found->second;
}

std::optional<std::string> Find(std::string_view key) {
    const auto values = List(key);
    // A list of one item passes as a single value, because both are stored alike.
    if (values.size() > 1) throw Error(Concat("The setting ", key, " must not be a list"));
    return values.empty() ? std::nullopt : std::optional(values.front());
}

std::string Require(std::string_view key) {
    const auto value = Find(key);
    if (!value) throw Error(Concat("The setting ", key, " is missing"));
    return *value;
}

std::string Text(std::string_view key, std::string_view fallback) {
    return Find(key).value_or(std::string(fallback));
}

double Number(std::string_view key, double fallback) {
    const auto text = Find(key);
    // An absent setting puts the fallback in the optional, so only a text that does not parse
    // throws.
    const auto number = text ? ParseNumber<double>(*text) : fallback;
    if (!number) throw Error(Concat("The setting ", key, " must be a number"));
    return *number;
}

bool Flag(std::string_view key, bool fallback) {
    const auto text = Find(key);
    // The spelling must match exactly: "True" or "yes" throws.
    if (text && text != "true" && text != "false") throw Error(Concat("The setting ", key, " must be true or false"));
    return text ? text == "true" : fallback;
}

}  // namespace wm::Settings
