/*
 * Parses JSON by recursive descent over views of one compacted text. ParseJson drops the white
 * space outside quotes, Parse splits an object into members, ParseProperty splits a member at its
 * colon, and ParseValue goes back into Parse for nested objects. The helpers find the separators
 * by stepping over quoted runs and counting brackets.
 */
#include "foundation/json/js_object.h"

#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm::JsonTool {
namespace {

[[noreturn]] void Refuse(std::string_view value) {
    throw Error(Concat("JsonTool: Unsupported Value: ", value));
}

/// The length of what the text begins with: a quoted run with its quotes, or else one character.
std::size_t TokenLength(std::string_view text) {
    if (text.front() != '"') return 1;
    // A backslash skips the character after it, so an escaped quote does not end the run.
    for (std::size_t i = 1; i < text.size(); i += text[i] == '\\' ? 2 : 1) {
        if (text[i] == '"') return i + 1;
    }
    Refuse(text);
}

/// The first `wanted` outside quotes and brackets.
std::size_t FindOutside(std::string_view text, char wanted) {
    int depth = 0;
    for (std::size_t i = 0; i < text.size(); i += TokenLength(text.substr(i))) {
        // Tested before the depth changes. In `[1,2],3` the comma at 2 lies at depth 1, so the one
        // at 5 is found.
        if (text[i] == wanted && depth == 0) return i;
        if (text[i] == '[' || text[i] == '{') ++depth;
        if (text[i] == ']' || text[i] == '}') --depth;
    }
    return std::string_view::npos;
}

std::vector<std::string_view> SplitItems(std::string_view text) {
    std::vector<std::string_view> items;
    // Empty text has no items, but a trailing comma leaves an empty last item, which ParseValue
    // refuses.
    if (text.empty()) return items;
    for (;;) {
        const std::size_t comma = FindOutside(text, ',');
        items.push_back(text.substr(0, comma));
        if (comma == std::string_view::npos) return items;
        text.remove_prefix(comma + 1);
    }
}

/// Without its first and last character, which must be `closer`.
std::string_view Inside(std::string_view text, char closer) {
    if (text.size() < 2 || text.back() != closer) Refuse(text);
    return text.substr(1, text.size() - 2);
}

std::string Unquote(std::string_view quoted) {
    // The closing quote must be the last character: `"a"b` is refused.
    if (TokenLength(quoted) != quoted.size()) Refuse(quoted);
    std::string text;
    for (std::size_t i = 1; i + 1 < quoted.size(); ++i) {
        if (quoted[i] == '\\' && (quoted[i + 1] == '"' || quoted[i + 1] == '\\')) ++i;
        text += quoted[i];
    }
    return text;
}

JSValue ParseNumeral(std::string_view text) {
    // The order picks the narrowest kind: 3000000000 does not fit 32 bits and becomes a 64-bit
    // integer.
    if (const auto number = ParseNumber<std::int32_t>(text)) return *number;
    if (const auto number = ParseNumber<std::int64_t>(text)) return *number;
    if (const auto number = ParseNumber<std::uint64_t>(text)) return *number;
    // Whole numbers beyond 64 bits are refused, as a double would silently lose digits; 1.5 and
    // 1e3 may become doubles.
    const bool whole = text.find_first_not_of("+-0123456789") == std::string_view::npos;
    if (const auto number = ParseNumber<double>(text); number && !whole) return *number;
    Refuse(text);
}

}  // namespace

JSObject JSObject::ParseJson(std::string_view json) {
    std::string compact;
    for (std::string_view rest = json; !rest.empty();) {
        const std::string_view token = rest.substr(0, TokenLength(rest));
        // A quoted token begins and ends with quotes, so trimming cannot touch the spaces within
        // it.
        compact += Trim(token);
        rest.remove_prefix(token.size());
    }
    JSObject object;
    object.Parse(compact);
    return object;
}

void JSObject::Parse(std::string_view json, int depth) {
    // Text without a brace is taken as a bare list of members, which is how a value that stands
    // alone gets through.
    for (const std::string_view member : SplitItems(json.starts_with('{') ? Inside(json, '}') : json)) {
        ParseProperty(member, depth);
    }
}

void JSObject::ParseProperty(std::string_view property, int depth) {
    const std::size_t colon = FindOutside(property, ':');
    const bool named = colon != std::string_view::npos;
    const std::string_view written = named ? Trim(property.substr(0, colon)) : "";
    const std::string name = written.starts_with('"') ? Unquote(written) : std::string(written);
    JSValue value = ParseValue(Trim(named ? property.substr(colon + 1) : property), depth + 1);
    // Unnamed values share the empty name, so a second one is refused as well.
    if (ContainsProperty(name)) throw Error("JsonTool: the member \"" + name + "\" is given twice");
    mProperties[name] = std::move(value);
}

JSValue JSObject::ParseValue(std::string_view value, int depth) {
    // Bounds the recursion. A list that stands alone has depth 1, so the items of the 64th list
    // inside it, counting itself, have depth 65; hence the + 1.
    if (depth > kMaxDepth + 1) throw Error("JsonTool: nested too deeply");
    if (value.empty()) throw Error("JsonTool: a value is missing");
    if (value.starts_with('"')) return Unquote(value);
    if (value == "true" || value == "false") return value == "true";
    if (value == "null") return {};
    if (value.starts_with('[')) {
        JSList list;
        for (const std::string_view item : SplitItems(Inside(value, ']'))) list.push_back(ParseValue(item, depth + 1));
        return list;
    }
    if (value.starts_with('{')) {
        auto object = std::make_shared<JSObject>();
        // Passes the depth on unchanged because ParseProperty adds the one for its value.
        object->Parse(value, depth);
        return object;
    }
    return ParseNumeral(value);
}

std::vector<std::string> JSObject::Keys() const {
    std::vector<std::string> names;
    for (const auto& [name, value] : mProperties) names.push_back(name);
    return names;
}

}  // namespace wm::JsonTool
