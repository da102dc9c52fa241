#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/ordered_map.h"

namespace wm {

/// One plain value that remembers its exact kind, or nothing.
using Boxed = std::variant<std::monostate, bool, std::uint8_t, std::int16_t, std::uint16_t, std::int32_t, std::uint32_t,
                           std::int64_t, float, double, std::string>;

/// Plain values by name: the cloud form of the profile, or a card's extra information in a save.
using BoxedMap = OrderedMap<std::string, Boxed>;

/// The name of the kind, for messages: "int32", "text"...
std::string KindName(const Boxed& value);

/// The value as text; empty for nothing.
std::string TextOf(const Boxed& value);

/// Strict conversions: numbers of any kind (halves round to even), numeric text, booleans as 1 and 0, nothing as 0.
/// Anything else, or a number out of range, is an Error. The lenient ones are in H.
std::int32_t ConvertToInt(const Boxed& value);
std::uint32_t ConvertToUInt(const Boxed& value);

}  // namespace wm
