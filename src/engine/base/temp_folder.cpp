/*
 * Makes a uniquely named folder and deletes its whole tree in the destructor, where failures are
 * ignored because a destructor must not throw.
 */
#include "engine/base/temp_folder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/base/files.h"
#include "engine/base/format.h"

namespace wm {
namespace fs = std::filesystem;

TempFolder::TempFolder() : mPath(fs::temp_directory_path() / "wildmarch-XXXXXX") {
    // mkdtemp replaces the six X's in place, so mPath then holds the real name.
    if (!mkdtemp(mPath.data())) throw FileError("make the folder", mPath, errno);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    fs::remove_all(mPath, ignored);
}

std::string TempFolder::Path(std::string_view name) const {
    return Concat(mPath, "/", name);
}

std::string TempFolder::Write(std::string_view name, std::string_view bytes) const {
    std::string path = Path(name);
    Files::MakeFolder(fs::path(path).parent_path());
    // The flush makes a failed write show here; in the stream's destructor it would go unnoticed.
    if (!(std::ofstream(path, std::ios::binary) << bytes << std::flush)) throw FileError("write", path, errno);
    return path;
}

}  // namespace wm
