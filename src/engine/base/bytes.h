#pragma once

#include <bit>
#include <cstring>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/base/error.h"

/// The binary form of the game's files: little-endian numbers, one-byte booleans, and UTF-8 texts behind their length
/// in 7-bit groups.
namespace wm {

static_assert(std::endian::native == std::endian::little);

/// A read that needed more bytes than were left.
class EndOfBytes : public Error {
public:
    EndOfBytes() : Error("Unexpected end of the data") {}
};

/// Reads values from the front of bytes that someone else keeps alive. Every length is checked against what is left.
class ByteReader {
public:
    explicit ByteReader(std::string_view bytes) : mRest(bytes) {}

    bool AtEnd() const { return mRest.empty(); }
    std::size_t Left() const { return mRest.size(); }

    std::string_view ReadBytes(std::size_t count);
    std::string ReadText();

    template <class T>
    requires std::is_arithmetic_v<T> T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<unsigned char>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadBytes(sizeof(T)).data(), sizeof(T));
            return value;
        }
    }

private:
    std::string_view mRest;
};

/// Gathers what a ByteReader reads back.
class ByteWriter {
public:
    const std::string& Bytes() const { return mBytes; }

    void WriteText(std::string_view text);

    template <class T>
    requires std::is_arithmetic_v<T>
    void Write(T value) { mBytes.append(reinterpret_cast<const char*>(&value), sizeof(T)); }

private:
    std::string mBytes;
};

}  // namespace wm
