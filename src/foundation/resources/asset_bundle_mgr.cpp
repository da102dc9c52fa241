#include "foundation/resources/asset_bundle_mgr.h"

#include "engine/base/files.h"
#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/base/text.h"

namespace wm::AssetBundleMgr {
namespace {

/// Bundle names by asset path.
using AssetIndex = OrderedMap<std::string, std::string>;

OrderedMap<std::string, std::shared_ptr<AssetBundle>> mAssetBundleDic;
OrderedMap<std::string, std::string> mAssetBundlePathDic;
OrderedMap<std::string, FileToAbMapInfo> mFileToAbMap;

AssetIndex ParseMapFile(std::string_view text) {
    AssetIndex index;
    for (const std::string& line : Split(ReplaceAll(text, "\r", ""), "\n")) {
        if (line.empty()) continue;
        if (const auto pieces = Split(line, "[:]"); pieces.size() == 2) {
            index[pieces[0]] = pieces[1];
        } else {
            Log::Error("映射表txt文件格式错误:" + line);
        }
    }
    return index;
}

AssetIndex IndexRegisteredBundles() {
    AssetIndex index;
    for (const auto& [name, path] : mAssetBundlePathDic) {
        if (const auto bundle = AssetBundle::LoadFromFile(path)) {
            for (const std::string& assetName : bundle->AssetNames()) index[assetName] = name;
            bundle->Unload(true);
        } else {
            Log::Error("加载AssetBundle失败:" + name);
        }
    }
    return index;
}

void LoadFrom(AssetBundle& bundle, const FileToAbMapInfo& info, std::string_view operation,
              const detail::Loader& load) {
    const std::string assetName = info.FileName + info.Extention;
    if (load(bundle, assetName)) return;
    Log::Info(Concat("AssetBundleMgr.", operation, ":在AB包", info.AssetBundleName, "中没有找到资源：", assetName));
}

}  // namespace

void LoadFileToAbMapTxt(const std::string& fileName) {
    AssetIndex index = ParseMapFile(Files::Read(fileName));
    if (index.empty()) {
        Log::Info("读取映射表json失败，重新建立AssetBundle资源索引");
        index = IndexRegisteredBundles();
    }
    mFileToAbMap.clear();
    for (const auto& [path, bundleName] : index) {
        const std::size_t mark = path.find_last_of("./");
        const std::size_t dot = mark != std::string::npos && path[mark] == '.' ? mark : path.size();
        mFileToAbMap[ToLower(path.substr(0, dot))] = {path.substr(0, dot), path.substr(dot), bundleName};
    }
}

void AddAssetBundle(const std::string& name, const std::string& path) {
    if (!mAssetBundlePathDic.Contains(name)) mAssetBundlePathDic[name] = path;
}

std::shared_ptr<AssetBundle> GetAssetBundle(const std::string& name) {
    if (const auto* cached = mAssetBundleDic.Find(name)) return *cached;
    if (const auto loaded = AssetBundle::FindLoaded(name)) return mAssetBundleDic[name] = loaded;
    if (const auto* path = mAssetBundlePathDic.Find(name))
        return mAssetBundleDic[name] = AssetBundle::LoadFromFile(*path);

    Log::Error("AssetBundle not found: " + name);
    std::string known = "AssetBundleMgr中已记录的AssetBundles: ";
    for (const auto& [knownName, path] : mAssetBundlePathDic) known += Concat("\n", knownName, ", ", path);
    Log::Error(known);
    return nullptr;
}

std::vector<FileToAbMapInfo> GetFilesAtPath(std::string_view path) {
    const std::string prefix = ToLower(path);
    std::vector<FileToAbMapInfo> files;
    for (const auto& [key, info] : mFileToAbMap) {
        if (key.starts_with(prefix)) files.push_back(info);
    }
    return files;
}

void UnloadAssetBundle(const std::string& bundleName, bool unloadAllLoadedObject) {
    const auto* const cached = mAssetBundleDic.Find(bundleName);
    if (!cached) return Log::Error("AssetBundle not found: " + bundleName);
    if (*cached) (*cached)->Unload(unloadAllLoadedObject);
    mAssetBundleDic.Remove(bundleName);
}

void UnloadAllAssetBundleDic(bool unloadAllLoadedObject) {
    for (const auto& [name, bundle] : mAssetBundleDic) {
        if (bundle) bundle->Unload(unloadAllLoadedObject);
    }
    mAssetBundleDic.clear();
}

Asset<TextAsset> LoadAsset(std::string_view assetPathName) {
    Asset<TextAsset> asset;
    detail::LoadOne("LoadAsset", assetPathName, [&](AssetBundle& bundle, const std::string& assetName) {
        return (asset = bundle.LoadAsset<TextAsset>(assetName)) != nullptr;
    });
    return asset;
}

void detail::LoadOne(std::string_view operation, std::string_view assetPathName, const Loader& load) {
    const std::string key = ToLower(assetPathName);
    const FileToAbMapInfo* const info = mFileToAbMap.Find(key);
    if (!info) return Log::Info(Concat("AssetBundleMgr.", operation, ":在mFileToAbMap中没有找到信息：", key));
    const auto bundle = GetAssetBundle(info->AssetBundleName);
    if (!bundle) return Log::Info(Concat("AssetBundleMgr.", operation, ":没有找到AB包", info->AssetBundleName));
    LoadFrom(*bundle, *info, operation, load);
}

void detail::LoadEach(std::string_view path, const Loader& load) {
    for (const FileToAbMapInfo& info : GetFilesAtPath(path)) {
        if (const auto bundle = GetAssetBundle(info.AssetBundleName))
            LoadFrom(*bundle, info, "LoadAssetAtPath<T>", load);
    }
}

}  // namespace wm::AssetBundleMgr
