#pragma once

#include <concepts>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace wm {

/// A loaded resource. Whoever holds it keeps it alive; null is "none".
template <class T>
using Asset = std::shared_ptr<T>;

/// Where a resource was found.
struct ResourceFile {
    std::string path;  ///< As the game names it: no root and no extension.
    std::string file;  ///< In the file system.

    /// The whole file; an Error when it cannot be read.
    std::string Read() const;
};

/// A type that can be loaded by path names its file extensions and says how it is made. `Load` throws an Error for
/// a damaged file, unless the type can stand for nothing: pictures, sounds and films are then logged and left empty.
template <class T>
concept Resource = requires(const ResourceFile& file) {
    { T::kExtensions[0] } -> std::convertible_to<std::string_view>;
    { T::Load(file) } -> std::convertible_to<Asset<T>>;
};

/// The bytes of a file, be they text or not.
struct TextAsset {
    static constexpr std::string_view kExtensions[] = {".bytes", ".txt", ".json"};
    static Asset<TextAsset> Load(const ResourceFile& file);

    std::string name;  ///< The last piece of the path.
    std::string bytes;
};

/// The game's built-in resources, found by extensionless path ("Icons/coin"; a backslash counts as a slash) and
/// cached. Main thread only, except `Root` and `Locate` while the roots stay as they are.
namespace Resources {

/// The folder of the baked resources: share/wildmarch beside the folder of the executable.
const std::string& Root();

/// Lays a folder over the resources: its files are found first. Empties the cache.
void AddRoot(const std::string& folder);
void RemoveRoot(const std::string& folder);

/// The file of a path with that extension (dot included), if there is one. A path never leads out of the roots.
std::optional<ResourceFile> Locate(std::string_view path, std::string_view extension);

/// The paths of the files with that extension in and below a folder, sorted.
std::vector<std::string> List(std::string_view folder, std::string_view extension);

/// Drops from the cache whatever nobody else holds.
void ReleaseUnused();

namespace detail {
std::shared_ptr<void> Cached(const std::type_info& type, std::string_view path);
void Remember(const std::type_info& type, std::string_view path, std::shared_ptr<void> asset);
}  // namespace detail

/// The resource at a path, or null when there is none.
template <Resource T>
Asset<T> Load(std::string_view path) {
    if (auto cached = detail::Cached(typeid(T), path)) return std::static_pointer_cast<T>(cached);
    for (const std::string_view extension : T::kExtensions) {
        if (const auto file = Locate(path, extension)) {
            Asset<T> asset = T::Load(*file);
            detail::Remember(typeid(T), path, asset);
            return asset;
        }
    }
    return nullptr;
}

/// Every resource of the type in and below a folder.
template <Resource T>
std::vector<Asset<T>> LoadAll(std::string_view folder) {
    std::vector<Asset<T>> assets;
    for (const std::string_view extension : T::kExtensions) {
        for (const std::string& path : List(folder, extension)) assets.push_back(Load<T>(path));
    }
    return assets;
}

}  // namespace Resources
}  // namespace wm
