#pragma once

#include <cstdint>
#include <string>
#include <variant>

#include "engine/base/bytes.h"
#include "foundation/helpers/id_set.h"

/// The closed binary form of what can be saved: numbers, texts, id sets, ordered maps, and variants of these. A variant
/// is its position and its value, a collection its count and its items. Reading checks every tag and length, and can
/// make nothing but these types.
namespace wm::BinaryForm {

template <class T>
concept Variant = requires {
    std::variant_size<T>::value;
};

template <class T>
void Write(ByteWriter& writer, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        writer.Write(value);
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.WriteText(value);
    } else if constexpr (Variant<T>) {
        writer.Write(static_cast<std::uint8_t>(value.index()));
        std::visit([&](const auto& held) { Write(writer, held); }, value);
    } else if constexpr (requires { value.first; }) {
        Write(writer, value.first);
        Write(writer, value.second);
    } else if constexpr (!std::is_same_v<T, std::monostate>) {
        writer.Write(static_cast<std::uint32_t>(value.size()));
        for (const auto& item : value) Write(writer, item);
    }
}

template <class T>
T Read(ByteReader& reader);

template <Variant T, std::size_t kIndex = 0>
T ReadAlternative(ByteReader& reader, std::size_t tag) {
    if constexpr (kIndex == std::variant_size_v<T>) {
        throw Error("Unknown kind of value");
    } else {
        if (tag != kIndex) return ReadAlternative<T, kIndex + 1>(reader, tag);
        return T(std::in_place_index<kIndex>, Read<std::variant_alternative_t<kIndex, T>>(reader));
    }
}

inline void ReadItem(ByteReader& reader, IdSet& set) {
    set.Add(reader.Read<std::uint32_t>());
}

template <class Map>
void ReadItem(ByteReader& reader, Map& map) {
    const auto key = Read<std::remove_const_t<decltype(map.begin()->first)>>(reader);
    map[key] = Read<decltype(map.begin()->second)>(reader);
}

template <class T>
T Read(ByteReader& reader) {
    if constexpr (std::is_arithmetic_v<T>) {
        return reader.Read<T>();
    } else if constexpr (std::is_same_v<T, std::string>) {
        return reader.ReadText();
    } else if constexpr (Variant<T>) {
        return ReadAlternative<T>(reader, reader.Read<std::uint8_t>());
    } else if constexpr (std::is_same_v<T, std::monostate>) {
        return {};
    } else {
        // Nothing is reserved, so a wild count only runs into the end of the bytes.
        T items;
        for (auto left = reader.Read<std::uint32_t>(); left > 0; --left) ReadItem(reader, items);
        return items;
    }
}

}  // namespace wm::BinaryForm

namespace wm::H {

/// A copy made by writing the value in its binary form and reading it back.
template <class T>
T DeepCopyByBinary(const T& data) {
    ByteWriter writer;
    BinaryForm::Write(writer, data);
    ByteReader reader(writer.Bytes());
    return BinaryForm::Read<T>(reader);
}

}  // namespace wm::H
