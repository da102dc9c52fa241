#pragma once

#include <cstdint>
#include <functional>

namespace wm {

/// What the profile needs of the online services, which stand above it. The application fills these in; until then
/// there are no ads to remove and no leaderboards.
struct ProfileServices {
    std::function<bool()> IsAdOff = [] { return false; };
    std::function<void()> SetAdOff = [] {};
    /// Sends a new best score to the level's leaderboard, if the player may submit scores. Does not wait.
    std::function<void(std::uint32_t levelID, int score)> SubmitLevelScore = [](std::uint32_t, int) {};

    static ProfileServices& Instance() {
        static ProfileServices services;
        return services;
    }
};

}  // namespace wm
