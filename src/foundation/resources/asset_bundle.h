#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/base/ordered_map.h"
#include "engine/base/resources.h"
#include "engine/base/temp_folder.h"

namespace wm {

/// Several resources in one file: the text "WMPACK1", the bundle's name, and then each asset's name (a path with its
/// extension) and bytes, all as length-prefixed texts. Asset names match in any letter case.
class AssetBundle {
public:
    using Contents = OrderedMap<std::string, std::string>;

    /// The bytes of a bundle file.
    static std::string Pack(const std::string& name, const Contents& assets);
    /// Null for a file that is missing or is no bundle.
    static std::shared_ptr<AssetBundle> LoadFromFile(const std::string& file);
    /// A bundle of that name that someone holds and has not unloaded.
    static std::shared_ptr<AssetBundle> FindLoaded(std::string_view name);

    const std::string& Name() const { return mName; }
    std::vector<std::string> AssetNames() const;

    /// Null when it has no such asset, or one of another type.
    template <Resource T>
    Asset<T> LoadAsset(std::string_view assetName) {
        for (const std::string_view extension : T::kExtensions) {
            if (const auto file = Unpack(assetName, extension)) {
                // An asset may read its file long after it was loaded, so it keeps the folder.
                const Asset<T> asset = T::Load(*file);
                return Asset<T>(asset.get(), [asset, folder = mUnpacked](T*) {});
            }
        }
        return nullptr;
    }

    /// Empties the bundle. Assets that are still held go on working unless `unloadAllLoadedObjects`.
    void Unload(bool unloadAllLoadedObjects);

private:
    /// Resources load from files, so an asset is written to one when it is asked for.
    std::optional<ResourceFile> Unpack(std::string_view assetName, std::string_view extension);

    std::string mName;
    Contents mAssets;  ///< By name in lower case.
    std::shared_ptr<TempFolder> mUnpacked;
};

}  // namespace wm
