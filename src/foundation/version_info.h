#pragma once

#include <string>

#include "foundation/data/enums.h"

namespace wm {

/// How the game is listed in one store. Names and addresses are the settings under `channels`.
struct ChannelInfo {
    EChannel Channel = EChannel::Unknown;
    std::string AppName;
    std::string Version;
    int BuildVersion = 0;
    std::string PackageName;
    std::string AppID;
    std::string StoreUrl;
};

/// The edition of this build.
namespace VersionInfo {

/// Whether the ad network starts in test mode.
inline bool TEST_AD = true;

/// The setting `channel`; GooglePlay when it is absent, and an Error when it names no channel.
EChannel CurChannel();
/// An Error for a channel that has no store.
ChannelInfo CurChannelInfo();

}  // namespace VersionInfo
}  // namespace wm
