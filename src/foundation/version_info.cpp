/*
 * Puts together the store listing of the running edition: the channel comes from a setting, the
 * version and build number from the fixed table below, and the rest from the settings of that
 * channel.
 */
#include "foundation/version_info.h"

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/settings.h"

namespace wm::VersionInfo {
namespace {

// For GooglePlay the app name is read from "channels.GooglePlay.app_name". The initializers must
// follow the field order of ChannelInfo; several fields are plain strings, so the compiler would
// not notice two that were swapped.
ChannelInfo Describe(EChannel channel, std::string version, int buildVersion) {
    const auto setting = [&](const char* name) {
        return Settings::Text(Concat("channels.", EnumName(channel), ".", name));
    };
    return {channel,           setting("app_name"), std::move(version), buildVersion, setting("package_name"),
            setting("app_id"), setting("store_url")};
}

}  // namespace

EChannel CurChannel() {
    const std::string name = Settings::Text("channel", "GooglePlay");
    const auto channel = ParseEnum<EChannel>(name);
    if (!channel) throw Error("The setting channel names no edition: " + name);
    return *channel;
}

ChannelInfo CurChannelInfo() {
    switch (const EChannel channel = CurChannel()) {
        case EChannel::AppStore: return Describe(channel, "1.0.12", 13);
        case EChannel::AppStore_CN: return Describe(channel, "1.0.11", 4);
        case EChannel::GooglePlay: return Describe(channel, "1.0.12", 23);
        case EChannel::TapTap: return Describe(channel, "1.0.11", 22);
        default: throw Error("The channel " + EnumName(channel) + " has no edition");
    }
}

}  // namespace wm::VersionInfo
