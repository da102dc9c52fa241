/*
 * Carries each table from its file into its map. LoadData walks the table list and calls
 * LoadDataBinWorker for each, which goes through ReadRows to OpenBinDataFile for the decrypted
 * bytes and then gets them back row by row. The source is the shared bundle when one is set,
 * otherwise the built-in resources.
 */
#include "foundation/data/static_data_mgr.h"

#include <cstdio>
#include <utility>

#include "engine/base/bytes.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "foundation/data/file_des.h"
#include "foundation/data/folder_cfg.h"
#include "foundation/resources/my_resources.h"

namespace wm {
namespace {

constexpr std::string_view kExtension = ".bytes";

}  // namespace

StaticDataMgr& StaticDataMgr::Instance() {
    // Never destroyed, so that rows outlive every static that points at them.
    static StaticDataMgr& instance = *new StaticDataMgr;
    return instance;
}

void StaticDataMgr::LoadData() {
    ForEachTable(*this, [](std::string_view name, auto& table) { LoadDataBinWorker(Concat(name, kExtension), table); });
    std::puts("Read All Data Done!");
    // The shared pointer is emptied before the unload, so a later load falls back to the
    // resources. A table that throws skips this line and leaves the bundle set.
    if (XmlAssetBundle) std::exchange(XmlAssetBundle, nullptr)->Unload(true);
}

std::optional<std::string> StaticDataMgr::OpenBinDataFile(const std::string& filename) {
    // The bundle is asked for "Buff.bytes", but the resources for "Buff" under the binary path, so
    // the extension is cut off here.
    const std::string name = filename.substr(0, filename.size() - kExtension.size());
    const auto asset =
        XmlAssetBundle ? XmlAssetBundle->LoadAsset<TextAsset>(filename) : MyResources::Load(FolderCfg::BinPath + name);
    if (!asset) throw Error("The table " + filename + " is missing");
    return FileDes::DecryptDataToStream(asset->bytes);
}

void StaticDataMgr::ReadRows(const std::string& filename, const std::function<void(ByteReader&)>& readRow) {
    const auto bytes = OpenBinDataFile(filename);
    if (!bytes) throw Error("The table " + filename + " cannot be decrypted");
    int row = 1;
    try {
        // The number rises only after a row was read completely, so both handlers below name the
        // row that failed, counting from 1.
        for (ByteReader br(*bytes); !br.AtEnd(); ++row) readRow(br);
    } catch (const EndOfBytes&) {
        Log::Error(Concat("The table ", filename, " ends inside row ", row, ", which is dropped"));
    } catch (const Error& error) {
        throw Error(Concat("The table ", filename, " is broken in row ", row, ": ", error.what()));
    }
    std::puts((filename + "Load Data Done").c_str());
}

}  // namespace wm
