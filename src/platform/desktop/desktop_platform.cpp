/*
 * Assembles the desktop platform from the online client, the house ads and an analytics log in the
 * state folder. Slots not set here keep what a default Platform holds.
 */
#include "platform/desktop/desktop_platform.h"

#include "engine/base/device.h"
#include "engine/base/settings.h"
#include "platform/client/online_client.h"
#include "platform/desktop/analytics_file.h"

namespace wm {

Platform MakeDesktopPlatform(std::shared_ptr<TokenStore> tokens, std::shared_ptr<HouseAdCard> adCard) {
    Platform platform;
    online::Connect(platform, online::OnlineOptions::FromSettings(), std::move(tokens));
    platform.ads = std::make_shared<HouseAds>(std::move(adCard), Settings::Text("ads.rewarded_placement"));
    platform.analytics = std::make_shared<AnalyticsFile>(Device::StateFolder() + "/analytics.log");
    return platform;
}

}  // namespace wm
