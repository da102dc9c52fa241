/*
 * Reads and writes raw bytes and length-prefixed texts, where WriteText and ReadText must agree on
 * the form of the length.
 */
#include "engine/base/bytes.h"

#include <cstdint>

namespace wm {
namespace {

constexpr unsigned kMoreFollows = 0x80;

}  // namespace

std::string_view ByteReader::ReadBytes(std::size_t count) {
    if (count > mRest.size()) throw EndOfBytes();
    // The view points into the caller's bytes; nothing is copied.
    const std::string_view bytes = mRest.substr(0, count);
    mRest.remove_prefix(count);
    return bytes;
}

std::string ByteReader::ReadText() {
    std::uint64_t length = 0;
    for (int shift = 0; shift < 35; shift += 7) {
        const auto group = Read<std::uint8_t>();
        length |= std::uint64_t{group % kMoreFollows} << shift;
        if (group < kMoreFollows) return std::string(ReadBytes(length));
    }
    throw Error("The length of a text takes more than five bytes");
}

void ByteWriter::WriteText(std::string_view text) {
    std::size_t length = text.size();
    // The lowest seven bits go first: 300 becomes 172 and 2, read back as 44 + (2 << 7).
    for (; length >= kMoreFollows; length >>= 7) Write(static_cast<std::uint8_t>(length | kMoreFollows));
    Write(static_cast<std::uint8_t>(length));
    mBytes += text;
}

}  // namespace wm
