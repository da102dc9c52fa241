#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "engine/base/ordered_map.h"

namespace wm::JsonTool {

/// How deep objects and lists may lie inside each other, in reading and in writing.
constexpr int kMaxDepth = 64;

class JSObject;
struct JSValue;
using JSList = std::vector<JSValue>;

/// A parsed value. A whole number takes the first of the integer kinds that holds it.
struct JSValue : std::variant<std::monostate, bool, std::int32_t, std::int64_t, std::uint64_t, double, std::string,
                              JSList, std::shared_ptr<JSObject>> {
    using variant::variant;
};

/// The parsed form of one JSON object: its members in the order written. In texts, a backslash before a quote or a
/// backslash is dropped, and any other stays. What does not parse throws an Error.
class JSObject {
public:
    /// A value that stands alone, outside any object, becomes a member with an empty name.
    static JSObject ParseJson(std::string_view json);

    /// The steps of parsing. They expect no white space outside quotes.
    void Parse(std::string_view json, int depth = 0);
    void ParseProperty(std::string_view property, int depth = 0);
    static JSValue ParseValue(std::string_view value, int depth = 0);

    bool ContainsProperty(std::string_view name) const { return mProperties.Contains(name); }
    /// Null when it is absent.
    JSValue GetProperty(std::string_view name) const {
        return ContainsProperty(name) ? mProperties.At(name) : JSValue();
    }
    std::vector<std::string> Keys() const;

private:
    OrderedMap<std::string, JSValue> mProperties;
};

}  // namespace wm::JsonTool
