#pragma once

#include "foundation/resources/asset_bundle_mgr.h"

/// The one front through which the game loads its assets by extensionless path. What is missing is null, and is left
/// to the caller to report. Main thread only.
namespace wm::MyResources {

/// What asset paths begin with inside bundles, and in the repository.
inline const std::string ResourcesPath = "content/";

/// True for the built-in resources, false for the asset bundles.
inline bool mForceLoadFromResources = true;

/// The asset's raw bytes.
inline Asset<TextAsset> Load(const std::string& assetPathName) {
    return mForceLoadFromResources ? Resources::Load<TextAsset>(assetPathName)
                                   : AssetBundleMgr::LoadAsset(ResourcesPath + assetPathName);
}

template <Resource T>
Asset<T> Load(const std::string& assetPathName) {
    return mForceLoadFromResources ? Resources::Load<T>(assetPathName)
                                   : AssetBundleMgr::LoadAsset<T>(ResourcesPath + assetPathName);
}

template <Resource T>
std::vector<Asset<T>> LoadAll(const std::string& path) {
    return mForceLoadFromResources ? Resources::LoadAll<T>(path)
                                   : AssetBundleMgr::LoadAssetAtPath<T>(ResourcesPath + path);
}

}  // namespace wm::MyResources
