/*
 * Turns loaded tables into encrypted binary files, one per table. Fields are written in
 * ForEachField's order without names or markers, so a reader must walk the same fields with the
 * same types.
 */
#include "tools/tables/table_writer.h"

#include "engine/base/bytes.h"
#include "engine/base/files.h"
#include "engine/base/format.h"
#include "foundation/data/file_des.h"
#include "foundation/data/record_fields.h"

namespace wm {
namespace {

template <class T>
void WriteField(ByteWriter& writer, const T& value) {
    if constexpr (std::is_arithmetic_v<T>) {
        writer.Write(value);
    } else if constexpr (std::is_enum_v<T>) {
        writer.Write(static_cast<std::uint16_t>(value));
    } else if constexpr (std::is_same_v<T, std::string>) {
        writer.WriteText(value);
    } else {
        // A list of three integers becomes a 16-bit 3 and then the values. RoundFactors gets no
        // count, so its reader must know the length.
        if constexpr (!std::is_same_v<T, RoundFactors>) writer.Write(static_cast<std::uint16_t>(value.size()));
        for (const auto& item : value) WriteField(writer, item);
    }
}

}  // namespace

OrderedMap<std::string, std::string> EncodeTables(const StaticDataMgr& tables) {
    OrderedMap<std::string, std::string> files;
    StaticDataMgr::ForEachTable(tables, [&](std::string_view name, const auto& table) {
        ByteWriter writer;
        // Neither a row count nor the entry's first half is written.
        for (const auto& entry : table) {
            ForEachField(entry.second, [&](std::string_view, const auto& field) { WriteField(writer, field); });
        }
        files[Concat(name, ".bytes")] = FileDes::EncryptData(writer.Bytes());
    });
    return files;
}

void WriteTables(const StaticDataMgr& tables, const std::string& folder) {
    Files::MakeFolder(folder);
    // Every table is encoded before the first write, so a failure while encoding leaves existing
    // files untouched.
    for (const auto& [name, bytes] : EncodeTables(tables)) Files::WriteAtomically(Concat(folder, "/", name), bytes);
}

}  // namespace wm
