#include "engine/base/settings.h"

#include <map>
#include <mutex>

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/resources.h"
#include "engine/base/text.h"
#include "engine/core/data_node.h"

namespace wm::Settings {
namespace {

/// A single value is kept as a list of one.
using Values = std::map<std::string, std::vector<std::string>, std::less<>>;

void Flatten(const DataNode& map, const std::string& prefix, Values& values) {
    for (const DataNode& entry : map.Entries()) {
        const std::string key = prefix + entry.key;
        if (entry.IsMap()) {
            Flatten(entry, key + ".", values);
        } else if (entry.IsList()) {
            values[key].clear();
            for (const DataNode& item : entry.items) values[key].push_back(item.Text());
        } else {
            values[key] = {entry.text};
        }
    }
}

Values WithFile(Values values, const std::string& file) {
    Flatten(DataNode::Parse(Files::Read(file), file), "", values);
    return values;
}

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
    TheValues()[std::string(key)] = {std::string(value)};
}

std::vector<std::string> List(std::string_view key) {
    const std::scoped_lock lock(gLock);
    const auto found = TheValues().find(key);
    return found == TheValues().end() ? std::vector<std::string>{} : found->second;
}

std::optional<std::string> Find(std::string_view key) {
    const auto values = List(key);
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
    const auto number = text ? ParseNumber<double>(*text) : fallback;
    if (!number) throw Error(Concat("The setting ", key, " must be a number"));
    return *number;
}

bool Flag(std::string_view key, bool fallback) {
    const auto text = Find(key);
    if (text && text != "true" && text != "false") throw Error(Concat("The setting ", key, " must be true or false"));
    return text ? text == "true" : fallback;
}

}  // namespace wm::Settings
