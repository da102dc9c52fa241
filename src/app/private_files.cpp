#include "app/private_files.h"

#include <array>
#include <filesystem>
#include <string_view>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

/// The beginnings of the names of the files that the game keeps beside its saves.
constexpr std::array<std::string_view, 5> kOwnFiles = {"preferences.bin", "lock", "online.db", "analytics.log",
                                                       "wildmarch"};

void Tighten(const fs::path& path) {
    if (!Files::MakePrivate(path)) Log::Warning("Other users of this machine may read " + path.string());
}

/// Leaves what the folder holds besides the game's files as it is.
void TightenOwnFiles(const fs::path& folder) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        const std::string name = entry.path().filename();
        for (const std::string_view own : kOwnFiles) {
            if (name.starts_with(own)) Tighten(entry.path());
        }
    }
    const fs::path pages = folder / "UserDataStorage";
    if (!fs::is_directory(fs::symlink_status(pages, error))) return;
    Tighten(pages);
    for (const auto& entry : fs::directory_iterator(pages, error)) Tighten(entry.path());
}

}  // namespace

void MakeOwnFilesPrivate() {
    for (const std::string& folder : {Device::DataFolder(), Device::StateFolder()}) {
        if (!Device::IsDataFolderChosen()) Tighten(folder);
        TightenOwnFiles(folder);
    }
}

}  // namespace wm
