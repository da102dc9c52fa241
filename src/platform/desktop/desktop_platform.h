#pragma once

#include "platform/desktop/house_ads.h"
#include "platform/platform.h"
#include "platform/token_store.h"

namespace wm {

/// The platform of a desktop computer, as the settings and the device's folders describe it. Making it starts no thread
/// and touches no file. Without a card, ads are not supported.
Platform MakeDesktopPlatform(std::shared_ptr<TokenStore> tokens, std::shared_ptr<HouseAdCard> adCard);

}  // namespace wm
