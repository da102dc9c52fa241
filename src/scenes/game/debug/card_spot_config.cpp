/*
 * Keeps the card spot records in one map in memory, which Load fills and the other static methods
 * read and change. Each of those first asks Loaded for the instance and gives up without one. In
 * the editor a change also goes through Write into a file of its own; elsewhere it lasts only as
 * long as the program.
 */
#include "scenes/game/debug/card_spot_config.h"

#include "engine/base/device.h"
#include "engine/base/files.h"
#include "engine/core/guarded.h"
#include "foundation/json/json_tool.h"
#include "foundation/resources/my_resources.h"

namespace wm {

namespace {

constexpr char kFolder[] = "CardSpotJson";

std::string SourceFolder() {
    return MyResources::ResourcesPath + kFolder;
}

void Write(const std::string& cardName, const CardSpotConfig& config) {
    // Made on each write, because SaveAll removes the folder before it writes the records again.
    Files::MakeFolder(SourceFolder());
    Files::WriteAtomically(SourceFolder() + "/" + cardName + ".json", JsonTool::Serialize(config));
}

}  // namespace

std::unique_ptr<CardSpotConfigMgr> CardSpotConfigMgr::mInstance;

CardSpotConfigMgr* CardSpotConfigMgr::Loaded() {
    if (!mInstance) Log::Error("CardSpotConfigMgr instance is null");
    return mInstance.get();
}

void CardSpotConfigMgr::Load() {
    if (!mInstance) mInstance = std::make_unique<CardSpotConfigMgr>();
    for (const Asset<TextAsset>& text : MyResources::LoadAll<TextAsset>(kFolder)) {
        // The guard sits inside the loop, so a damaged file costs only its own record.
        Guarded([&] {
            const auto config = JsonTool::Deserialize<CardSpotConfig>(text->bytes);
            if (!config) throw Error("The card spot of " + text->name + " is damaged");
            mInstance->mCardSpotConfigMap[text->name] = *config;
        });
    }
}

std::optional<CardSpotConfig> CardSpotConfigMgr::GetCardSpotConfig(const std::string& cardName) {
    const CardSpotConfig* config = Loaded() ? mInstance->mCardSpotConfigMap.Find(cardName) : nullptr;
    // The caller gets a copy; changing it does not touch the map.
    return config ? std::optional(*config) : std::nullopt;
}

void CardSpotConfigMgr::SetCardSpotConfig(const std::string& cardName, const CardSpotConfig& config, bool) {
    if (!Loaded()) return;
    // The name becomes part of a file path, where a separator would lead to another folder. The
    // check comes before the map, so a refused name is not stored either.
    if (cardName.find_first_of("/\\") != std::string::npos) return Log::Error("No card is named " + cardName);
    mInstance->mCardSpotConfigMap[cardName] = config;
    if (Device::IsEditor()) Write(cardName, config);
}

void CardSpotConfigMgr::SaveAll() {
    if (!Loaded() || !Device::IsEditor()) return;
    // Only reached in the editor. With an empty map nothing makes the folder again.
    Files::Remove(SourceFolder());
    for (const auto& [cardName, config] : mInstance->mCardSpotConfigMap) Write(cardName, config);
}

}  // namespace wm
