#include "foundation/resources/asset_bundle.h"

#include "engine/base/bytes.h"
#include "engine/base/ciphers.h"
#include "engine/base/files.h"
#include "engine/base/text.h"

namespace wm {
namespace {

constexpr std::string_view kSignature = "WMPACK1";

std::vector<std::weak_ptr<AssetBundle>> gLoaded;

}  // namespace

std::string AssetBundle::Pack(const std::string& name, const Contents& assets) {
    ByteWriter writer;
    writer.WriteText(kSignature);
    writer.WriteText(name);
    for (const auto& [assetName, bytes] : assets) {
        writer.WriteText(assetName);
        writer.WriteText(bytes);
    }
    return writer.Bytes();
}

std::shared_ptr<AssetBundle> AssetBundle::LoadFromFile(const std::string& file) {
    auto bundle = std::make_shared<AssetBundle>();
    try {
        const std::string bytes = Files::Read(file);
        ByteReader reader(bytes);
        if (reader.ReadText() != kSignature) return nullptr;
        bundle->mName = reader.ReadText();
        while (!reader.AtEnd()) {
            const std::string assetName = ToLower(reader.ReadText());
            bundle->mAssets[assetName] = reader.ReadText();
        }
    } catch (const Error&) {
        return nullptr;
    }
    gLoaded.push_back(bundle);
    return bundle;
}

std::shared_ptr<AssetBundle> AssetBundle::FindLoaded(std::string_view name) {
    for (const auto& loaded : gLoaded) {
        if (auto bundle = loaded.lock(); bundle && bundle->mName == name) return bundle;
    }
    return nullptr;
}

std::vector<std::string> AssetBundle::AssetNames() const {
    std::vector<std::string> names;
    for (const auto& [name, bytes] : mAssets) names.push_back(name);
    return names;
}

void AssetBundle::Unload(bool unloadAllLoadedObjects) {
    if (unloadAllLoadedObjects && mUnpacked) Files::Remove(mUnpacked->Path());
    mUnpacked.reset();
    mAssets.clear();
    std::erase_if(gLoaded, [this](const auto& loaded) { return loaded.expired() || loaded.lock().get() == this; });
}

std::optional<ResourceFile> AssetBundle::Unpack(std::string_view assetName, std::string_view extension) {
    const std::string key = ToLower(assetName);
    const std::string* const bytes = key.ends_with(extension) ? mAssets.Find(key) : nullptr;
    if (!bytes) return std::nullopt;
    if (!mUnpacked) mUnpacked = std::make_shared<TempFolder>();
    // The name comes from the bundle, so it is not used as a path.
    const std::string fileName = Ciphers::ToHex(Ciphers::Sha256(key)) + std::string(extension);
    return ResourceFile{std::string(assetName.substr(0, key.size() - extension.size())),
                        mUnpacked->Write(fileName, *bytes)};
}

}  // namespace wm
