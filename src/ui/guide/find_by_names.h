#pragma once

#include <string>

#include "engine/base/text.h"
#include "engine/core/object.h"

namespace wm {

/// The active object with the first of the "|"-separated names that one has, or null.
inline Object* FindByNames(const std::string& names) {
    for (const std::string& name : Split(names, "|")) {
        if (Object* found = name.empty() ? nullptr : Object::Find(name)) return found;
    }
    return nullptr;
}

}  // namespace wm
