#pragma once

#include <boost/core/demangle.hpp>
#include <chrono>
#include <cstdio>
#include <limits>
#include <optional>
#include <utility>

#include "engine/base/format.h"
#include "foundation/helpers/members.h"
#include "foundation/json/js_object.h"

/// Writes objects as tab-indented JSON and fills them from it, by the names of their members.
///
/// A class takes part by listing its public members with BOOST_DESCRIBE_STRUCT. A listed method that takes nothing is
/// a property, which a listed `Set<Name>` fills. Members can be numbers, booleans, enumerations, texts, dates, vectors,
/// arrays, maps, other such classes, and optionals or shared pointers of these, whose emptiness is JSON's null.
namespace wm::JsonTool {

/// Written as "yyyy-MM-dd HH:mm:ss".
using DateTime = std::chrono::sys_seconds;

std::string GetIndentation(int indentLevel);

namespace detail {

template <class T>
concept Nullable = requires(T value) {
    value.reset();
    *value;
};
template <class T>
concept Number = std::is_arithmetic_v<T> && !std::is_same_v<T, bool> && !std::is_same_v<T, char> &&
                 !std::is_same_v<T, signed char> && !std::is_same_v<T, long double>;
template <class T>
concept Dictionary = requires(T map) {
    map[map.begin()->first] = map.begin()->second;
};
template <class T>
concept Sequence = requires(T items) {
    items.front();
};
template <class T>
concept Described = boost::describe::has_describe_members<T>::value;

std::string Quote(std::string_view text);
std::string DateText(DateTime date);
std::string Bracket(char opener, const std::vector<std::string>& lines, char closer, int indentLevel);

/// Each throws an Error for a value that is not of the kind asked for.
std::string ScalarText(const JSValue& value);
DateTime AsDate(const JSValue& value);
bool AsBool(const JSValue& value);
/// The number that a number, a boolean or a text stands for, rounded if `whole`, within the bounds.
long double AsNumber(const JSValue& value, bool whole, long double min, long double max);
const JSObject& AsObject(const JSValue& value);

template <class T>
[[noreturn]] void Unsupported() {
    throw Error("JsonTool: Unsupported Type:" + boost::core::demangle(typeid(T).name()));
}

template <class T>
std::string Write(const T& value, int level) {
    if (level > kMaxDepth) throw Error("JsonTool: nested too deeply");
    std::vector<std::string> lines;
    if constexpr (Nullable<T>) {
        return value ? Write(*value, level) : "null";
    } else if constexpr (std::is_convertible_v<T, std::string_view>) {
        return Quote(value);
    } else if constexpr (Number<T>) {
        // A floating value too large for any integer must not look like one.
        const std::string text = ToText(value);
        const bool huge = std::is_floating_point_v<T> && text.size() > 18 && text.find_first_of(".e") == text.npos;
        return huge ? text + ".0" : text;
    } else if constexpr (std::is_enum_v<T>) {
        return ToText(static_cast<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (std::is_same_v<T, DateTime>) {
        return Quote(DateText(value));
    } else if constexpr (Sequence<T>) {
        for (const auto& item : value) lines.push_back(Write(item, level + 1));
        return Bracket('[', lines, ']', level);
    } else if constexpr (Dictionary<T>) {
        for (const auto& [key, item] : value) {
            const std::string name = Write(key, level);
            lines.push_back((name.starts_with('"') ? name : Quote(name)) + ": " + Write(item, level + 1));
        }
        return Bracket('{', lines, '}', level);
    } else if constexpr (Described<T>) {
        const auto add = [&](std::string_view name, const auto& member) {
            lines.push_back(Quote(name) + ": " + Write(member, level + 1));
        };
        ForEachMethod<T>([&](std::string_view name, auto method) {
            if constexpr (std::is_invocable_v<decltype(method), const T&>) add(name, (value.*method)());
        });
        ForEachField(value, add);
        return Bracket('{', lines, '}', level);
    } else {
        Unsupported<T>();
    }
}

template <class T>
void Fill(T& target, const JSValue& value);

template <class T>
T Make(const JSValue& value) {
    T made{};
    Fill(made, value);
    return made;
}

template <class T, class Value>
void CallSetter(T& target, void (T::*setter)(Value), const JSValue& value) {
    (target.*setter)(Make<std::remove_cvref_t<Value>>(value));
}

template <Described T>
void FillMembers(T& target, const JSObject& object) {
    ForEachMethod<T>([&](std::string_view name, auto method) {
        if constexpr (requires { CallSetter(target, method, JSValue()); }) {
            if (!name.starts_with("Set") || !object.ContainsProperty(name.substr(3))) return;
            CallSetter(target, method, object.GetProperty(name.substr(3)));
        }
    });
    ForEachField(target, [&](std::string_view name, auto& field) {
        if (object.ContainsProperty(name)) Fill(field, object.GetProperty(name));
    });
}

template <Sequence T>
void FillSequence(T& target, const JSList& list) {
    T items{};
    if constexpr (requires { items.resize(0); }) items.resize(list.size());
    for (int i = 0; i < Count(list); ++i) At(items, i) = Make<typename T::value_type>(list[i]);
    target = std::move(items);
}

template <Dictionary T>
void FillDictionary(T& target, const JSObject& object) {
    T entries;
    for (const std::string& name : object.Keys()) {
        using Key = std::remove_const_t<decltype(entries.begin()->first)>;
        const Key key = Make<Key>(std::is_enum_v<Key> ? JSObject::ParseValue(name) : JSValue(name));
        Fill(entries[key], object.GetProperty(name));
    }
    target = std::move(entries);
}

/// A collection that is given a value of another kind stays as it is; anything else throws.
template <class T>
void Fill(T& target, const JSValue& value) {
    if constexpr (Nullable<T>) {
        using Held = std::remove_cvref_t<decltype(*target)>;
        if (std::holds_alternative<std::monostate>(value)) return target.reset();
        if constexpr (std::is_same_v<T, std::optional<Held>>) {
            target = Make<Held>(value);
        } else {
            target = std::make_unique<Held>(Make<Held>(value));
        }
    } else if constexpr (std::is_same_v<T, std::string>) {
        target = ScalarText(value);
    } else if constexpr (Number<T>) {
        using Limits = std::numeric_limits<T>;
        target = static_cast<T>(AsNumber(value, Limits::is_integer, Limits::lowest(), Limits::max()));
    } else if constexpr (std::is_enum_v<T>) {
        if (!std::holds_alternative<std::int32_t>(value)) throw Error("JsonTool: an enumeration needs a whole number");
        target = static_cast<T>(std::get<std::int32_t>(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        target = AsBool(value);
    } else if constexpr (std::is_same_v<T, DateTime>) {
        target = AsDate(value);
    } else if constexpr (Sequence<T>) {
        if (const auto* list = std::get_if<JSList>(&value)) FillSequence(target, *list);
    } else if constexpr (Dictionary<T>) {
        if (const auto* object = std::get_if<std::shared_ptr<JSObject>>(&value)) FillDictionary(target, **object);
    } else if constexpr (Described<T>) {
        target = T{};
        FillMembers(target, AsObject(value));
    } else {
        Unsupported<T>();
    }
}

}  // namespace detail

/// Null gives the empty text. An Error for a type that JSON has no form for, and for a cycle.
template <class T>
std::string Serialize(const T& obj, int indentLevel = 0) {
    const std::string json = detail::Write(obj, indentLevel);
    return json == "null" ? "" : json;
}

/// Fills the members that `jsObj` names and leaves the others. An Error when a value does not fit its member.
template <detail::Described T>
void SetValue(T& toObj, const JSObject& jsObj) {
    detail::FillMembers(toObj, jsObj);
}

/// None for an empty text, and for values that do not fit T. Text that does not parse is an Error.
template <class T>
std::optional<T> Deserialize(std::string_view json) {
    if (json.empty()) return std::nullopt;
    const auto object = std::make_shared<JSObject>(JSObject::ParseJson(json));
    try {
        constexpr bool kIsObject = detail::Described<T> || (detail::Dictionary<T> && !detail::Sequence<T>);
        return detail::Make<T>(kIsObject ? JSValue(object) : object->GetProperty(""));
    } catch (const Error& error) {
        std::puts(error.what());
        return std::nullopt;
    }
}

}  // namespace wm::JsonTool
