#pragma once

#include <functional>

#include "foundation/resources/asset_bundle.h"

namespace wm {

/// Which bundle holds an asset.
struct FileToAbMapInfo {
    std::string FileName;   ///< The asset's path without its extension.
    std::string Extention;  ///< With its dot; may be empty.
    std::string AssetBundleName;
};

/// Finds assets in registered bundles by extensionless path, in any letter case, and keeps the bundles that it has
/// opened. A lookup that finds nothing logs why. Main thread only.
namespace AssetBundleMgr {

/// Reads lines of "path[:]bundle". When there is no such line, the registered bundles are asked what they hold.
void LoadFileToAbMapTxt(const std::string& fileName);
/// The first path given for a name stays.
void AddAssetBundle(const std::string& name, const std::string& path);
/// A bundle that failed to load is not tried again.
std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& name);
/// The entries whose path begins with `path`.
std::vector<FileToAbMapInfo> GetFilesAtPath(std::string_view path);

void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObject);
void UnloadAllAssetBundleDic(bool unloadAllLoadedObject);

namespace detail {
/// Loads one asset of a bundle and says whether there was one.
using Loader = std::function<bool(AssetBundle& bundle, const std::string& assetName)>;
void LoadOne(std::string_view operation, std::string_view assetPathName, const Loader& load);
void LoadEach(std::string_view path, const Loader& load);
}  // namespace detail

/// The asset's raw bytes.
Asset<TextAsset> LoadAsset(std::string_view assetPathName);

template <Resource T>
Asset<T> LoadAsset(std::string_view assetPathName) {
    Asset<T> asset;
    detail::LoadOne("LoadAsset<T>", assetPathName, [&](AssetBundle& bundle, const std::string& assetName) {
        return (asset = bundle.LoadAsset<T>(assetName)) != nullptr;
    });
    return asset;
}

template <Resource T>
Asset<T> LoadAsset(const std::string& bundleName, std::string_view assetName) {
    const auto bundle = GetAssetBundle(bundleName);
    return bundle ? bundle->LoadAsset<T>(assetName) : nullptr;
}

template <Resource T>
std::vector<Asset<T>> LoadAssetAtPath(std::string_view path) {
    std::vector<Asset<T>> assets;
    detail::LoadEach(path, [&](AssetBundle& bundle, const std::string& assetName) {
        const Asset<T> asset = bundle.LoadAsset<T>(assetName);
        if (asset) assets.push_back(asset);
        return asset != nullptr;
    });
    return assets;
}

}  // namespace AssetBundleMgr
}  // namespace wm
