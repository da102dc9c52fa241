#pragma once

#include <boost/describe/class.hpp>
#include <boost/describe/members.hpp>
#include <string_view>

#include "engine/base/enum_names.h"

/// Walks over the public members that a class has listed with BOOST_DESCRIBE_STRUCT, in the order of that list.
namespace wm {

/// Calls `visit(name, field)`.
template <class Described, class Visit>
void ForEachField(Described& object, Visit visit) {
    using Fields = boost::describe::describe_members<std::remove_const_t<Described>, boost::describe::mod_public>;
    detail::ForEachDescribed(Fields{}, [&](auto field) { visit(std::string_view(field.name), object.*field.pointer); });
}

/// Calls `visit(name, pointerToMethod)`.
template <class Described, class Visit>
void ForEachMethod(Visit visit) {
    using Methods =
        boost::describe::describe_members<Described, boost::describe::mod_public | boost::describe::mod_function>;
    detail::ForEachDescribed(Methods{}, [&](auto method) { visit(std::string_view(method.name), method.pointer); });
}

}  // namespace wm
