/*
 * Works out how a row's player is shown, comparing ids with the current player at each call.
 */
#include "services/leaderboard/leaderboard_data.h"

#include "engine/base/format.h"
#include "foundation/text/string_mgr.h"
#include "services/account/authentication_mgr.h"

namespace wm {

std::string LeaderboardData::DisplayName() const {
    return AuthenticationMgr::WithoutNumber(PlayerName);
}

std::string LeaderboardData::Caption() const {
    return IsSelf() ? Concat("(", StringMgr::Get("ui_你"), ")", DisplayName()) : DisplayName();
}

bool LeaderboardData::IsSelf() const {
    // Without the first test, two empty ids would match.
    return !PlayerID.empty() && PlayerID == AuthenticationMgr::PlayerID();
}

}  // namespace wm
