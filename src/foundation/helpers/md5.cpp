/*
 * Hashes the UTF-16 code units of a text, then reads the 16 digest bytes in pairs as eight code
 * units and returns those as UTF-8.
 */
#include "foundation/helpers/md5.h"

#include "engine/base/bytes.h"
#include "engine/base/ciphers.h"
#include "engine/base/text.h"

namespace wm::Helper::MD5 {

std::string ConvertToMD5(std::string_view plainTxt) {
    ByteWriter writer;
    for (const char16_t unit : Utf8::ToUtf16(plainTxt)) writer.Write(unit);
    const std::string digest = Ciphers::Md5(writer.Bytes());
    std::u16string units;
    for (ByteReader reader(digest); !reader.AtEnd();) units += reader.Read<char16_t>();
    return Utf8::FromUtf16(units);
}

}  // namespace wm::Helper::MD5
