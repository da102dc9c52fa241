/*
 * Finds files by extensionless path under a list of root folders, and keeps loaded assets in a
 * cache keyed by type and path. A lookup normalizes its path and tries the roots from front to
 * back, so the folder added last wins. A change of roots empties the cache, because a path may
 * then mean another file; assets that are held elsewhere live on.
 */
#include "engine/base/resources.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <typeindex>
#include <utility>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace wm {
namespace fs = std::filesystem;

std::string ResourceFile::Read() const {
    std::ifstream stream(file, std::ios::binary);
    std::error_code error;
    const auto size = fs::file_size(file, error);
    std::string bytes(error ? 0 : size, '\0');
    // A failed size query and a read that ends short, as when the file has shrunk since, both end
    // here.
    if (error || !stream.read(bytes.data(), std::ssize(bytes))) throw Error("Cannot read " + file);
    return bytes;
}

Asset<TextAsset> TextAsset::Load(const ResourceFile& file) {
    return std::make_shared<TextAsset>(TextAsset{Split(file.path, "/").back(), file.Read()});
}

namespace Resources {
namespace {

using Cache = std::map<std::pair<std::type_index, std::string>, std::shared_ptr<void>>;

/// Never destroyed: by the time statics are, the devices that some resources live on are gone.
Cache& TheCache() {
    static Cache& cache = *new Cache;
    return cache;
}

std::vector<std::string>& Roots() {
    static std::vector<std::string> roots = {Root()};
    return roots;
}

/// The path with single forward slashes; none when it would leave the root.
std::optional<std::string> Normalize(std::string_view path) {
    // "Icons\\\\coin/" becomes "Icons/coin", and a leading slash goes as well, so that the result
    // can be put after any root. A piece that is exactly ".." refuses the path, even in "a/../b";
    // a name such as "a..b" passes.
    std::vector<std::string> pieces = Split(ReplaceAll(path, "\\", "/"), "/");
    std::erase(pieces, "");
    if (std::ranges::count(pieces, "..") > 0) return std::nullopt;
    return Join(pieces, "/");
}

}  // namespace

const std::string& Root() {
    // With the executable at /opt/game/bin/run, the first parent is /opt/game/bin and the second
    // /opt/game, which gives /opt/game/share/wildmarch. Worked out once per run.
    static const std::string root = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share/wildmarch";
    return root;
}

void AddRoot(const std::string& folder) {
    Roots().insert(Roots().begin(), folder);
    // The exchange empties the cache first and destroys the old entries after, so a destructor
    // that comes back to the cache finds a valid, empty map.
    std::exchange(TheCache(), {});
}

void RemoveRoot(const std::string& folder) {
    std::erase(Roots(), folder);
    std::exchange(TheCache(), {});
}

std::optional<ResourceFile> Locate(std::string_view path, std::string_view extension) {
    const auto normal = Normalize(path);
    // An empty path names no file, whereas List takes it as the root folder itself.
    if (!normal || normal->empty()) return std::nullopt;
    for (const std::string& root : Roots()) {
        const std::string file = root + "/" + *normal + std::string(extension);
        if (std::error_code ignored; fs::is_regular_file(file, ignored)) return ResourceFile{*normal, file};
    }
    return std::nullopt;
}

std::vector<std::string> List(std::string_view folder, std::string_view extension) {
    const auto normal = Normalize(folder);
    if (!normal) return {};
    // The set sorts the paths and merges one that several roots hold, so an overlaid file is
    // listed once.
    std::set<std::string> paths;
    for (const std::string& root : Roots()) {
        std::error_code missing;
        // A root without this folder sets the error code and gives an iterator already at its end,
        // so it adds nothing.
        for (const auto& entry : fs::recursive_directory_iterator(fs::path(root) / *normal, missing)) {
            if (entry.path().extension() != extension) continue;
            paths.insert(entry.path().lexically_relative(root).replace_extension().generic_string());
        }
    }
    return {paths.begin(), paths.end()};
}

// A count of one is the cache's own reference. Passes repeat until one removes nothing.
void ReleaseUnused() {
    // Releasing one resource can leave those that it held unused.
    while (std::erase_if(TheCache(), [](const auto& entry) { return entry.second.use_count() <= 1; }) > 0) {
    }
}

std::shared_ptr<void> detail::Cached(const std::type_info& type, std::string_view path) {
    const auto found = TheCache().find({type, std::string(path)});
    return found == TheCache().end() ? nullptr : found->second;
}

void detail::Remember(const std::type_info& type, std::string_view path, std::shared_ptr<void> asset) {
    TheCache()[{type, std::string(path)}] = std::move(asset);
}

}  // namespace Resources
}  // namespace wm
