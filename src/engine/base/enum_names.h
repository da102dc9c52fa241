#pragma once

#include <boost/describe/enum.hpp>
#include <boost/describe/enumerators.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Names of enumerators, for content and logs. Describe the enumeration next to its definition with
/// BOOST_DESCRIBE_ENUM(EName, A, B), or inside a class with BOOST_DESCRIBE_NESTED_ENUM.
namespace wm {
namespace detail {

template <template <class...> class List, class... Members, class Visit>
constexpr void ForEachDescribed(List<Members...>, [[maybe_unused]] Visit visit) {
    (visit(Members{}), ...);
}

}  // namespace detail

template <class E>
concept NamedEnum = boost::describe::has_describe_enumerators<E>::value;

template <NamedEnum E>
std::optional<E> ParseEnum(std::string_view name) {
    std::optional<E> found;
    detail::ForEachDescribed(boost::describe::describe_enumerators<E>{}, [&](auto member) {
        if (name == member.name) found = member.value;
    });
    return found;
}

/// The enumerator's name; its number when it has none.
template <NamedEnum E>
std::string EnumName(E value) {
    const char* name = nullptr;
    detail::ForEachDescribed(boost::describe::describe_enumerators<E>{}, [&](auto member) {
        if (!name && value == member.value) name = member.name;
    });
    return name ? name : std::to_string(static_cast<long long>(value));
}

}  // namespace wm
