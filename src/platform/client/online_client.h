#pragma once

#include "platform/client/online_options.h"
#include "platform/platform.h"
#include "platform/token_store.h"

namespace wm::online {

/// Puts the client of our own service behind the platform's authentication, player accounts, cloud save and
/// leaderboards. Nothing is started or contacted until the first call.
void Connect(Platform& platform, OnlineOptions options, std::shared_ptr<TokenStore> tokens);

}  // namespace wm::online
