#include "app/private_files.h"

#include <sys/stat.h>

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <string_view>

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/base/log.h"

namespace wm {
namespace {

namespace fs = std::filesystem;

/// The names of the files that the game keeps beside its saves, in the data and the log folder.
constexpr std::string_view kOwnFiles[] = {
    "preferences.bin", "preferences.bin.tmp", "lock",          "online.db",         "online.db-wal",
    "online.db-shm",   "online.db-journal",   "analytics.log", "analytics.log.old", "wildmarch.log",
    "wildmarch.1.log",
};

/// The preferences set aside as damaged: ".damaged", then ".damaged2" and on.
bool IsDamagedPreferences(std::string_view name) {
    constexpr std::string_view kAside = "preferences.bin.damaged";
    if (!name.starts_with(kAside)) return false;
    name.remove_prefix(kAside.size());
    return std::ranges::all_of(name, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

bool IsOwnFile(std::string_view name) {
    return std::ranges::find(kOwnFiles, name) != std::end(kOwnFiles) || IsDamagedPreferences(name);
}

/// A page file, or what a write of one that was cut short left.
bool IsPageFile(std::string_view name) {
    return name.size() > 4 && (name.ends_with(".dat") || name.ends_with(".dat.tmp"));
}

bool IsOfType(const fs::path& path, mode_t type) {
    struct stat status {};
    return lstat(path.c_str(), &status) == 0 && (status.st_mode & S_IFMT) == type;
}

void Tighten(const fs::path& path) {
    if (!Files::MakePrivate(path)) Log::Warning("Other users of this machine may read " + path.string());
}

/// Only the game's own files, and never through a link: what else the folder holds stays as the player left it.
void TightenFiles(const fs::path& folder, bool (*isOwn)(std::string_view name)) {
    std::error_code error;
    for (const auto& entry : fs::directory_iterator(folder, error)) {
        if (isOwn(entry.path().filename().native()) && IsOfType(entry.path(), S_IFREG)) Tighten(entry.path());
    }
}

}  // namespace

void MakeOwnFilesPrivate() {
    for (const std::string& folder : {Device::DataFolder(), Device::StateFolder()}) {
        if (!Device::IsDataFolderChosen()) Tighten(folder);
        TightenFiles(folder, IsOwnFile);
        const fs::path pages = fs::path(folder) / "UserDataStorage";
        if (!IsOfType(pages, S_IFDIR)) continue;
        Tighten(pages);
        TightenFiles(pages, IsPageFile);
    }
}

}  // namespace wm
