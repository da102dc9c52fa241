/*
 * Puts this program's classes behind the global Platform::Current() and
 * ProfileServices::Instance(), and empties both again at the end. Code that calls through them
 * therefore needs a living Wiring. Game declares its Wiring ahead of the engine, so the engine is
 * built after it and destroyed before it.
 */
#include "app/wiring.h"

#include "engine/host/window.h"
#include "foundation/save/crypto_prefs.h"
#include "platform/desktop/desktop_platform.h"
#include "platform/haptics.h"
#include "profile/profile_services.h"
#include "services/ads/ad_manager.h"
#include "services/ads/house_ad_panel.h"
#include "services/leaderboard/leaderboard_mgr.h"

namespace wm {
namespace {

class EncryptedTokenStore : public TokenStore {
    static std::string Key(const std::string& service) { return "SessionToken_" + service; }

    std::string Load(const std::string& service) const override { return CryptoPrefs::GetString(Key(service)); }

    void Store(const std::string& service, const std::string& token) override {
        // An empty token means that there is none: its key is removed instead of keeping an empty
        // string.
        if (token.empty()) {
            CryptoPrefs::DeleteKey(Key(service));
        } else {
            CryptoPrefs::SetString(Key(service), token);
        }
        CryptoPrefs::Save();
    }
};

class LogoCard : public HouseAdCard {
    void Show(float seconds, std::function<void(bool)> closed) override {
        HouseAdPanel::Show(seconds, std::move(closed));
    }
};

class ControllerRumble : public Haptics {
    void Play(EHaptic haptic) override {
        // Both numbers rise from Pop through Peek to Nope. A new EHaptic value needs a case here,
        // or it plays nothing.
        switch (haptic) {
            case EHaptic::Pop: return Window::Rumble(0.3f, 0.04f);
            case EHaptic::Peek: return Window::Rumble(0.5f, 0.08f);
            case EHaptic::Nope: return Window::Rumble(0.8f, 0.2f);
        }
    }
};

}  // namespace

Wiring::Wiring() {
    Platform::Current() = MakeDesktopPlatform(std::make_shared<EncryptedTokenStore>(), std::make_shared<LogoCard>());
    // Must follow the assignment above, which replaces the whole platform object and would drop
    // haptics set earlier.
    Platform::Current().haptics = std::make_shared<ControllerRumble>();
    ProfileServices::Instance() = {.IsAdOff = AdManager::IsAdOff,
                                   .SetAdOff = AdManager::SetAdOff,
                                   .SubmitLevelScore = [](std::uint32_t levelID, int score) {
                                       LeaderboardMgr::SubmitScore(LeaderboardMgr::LearderboardIdForLevel(levelID),
                                                                   score);
                                   }};
}

Wiring::~Wiring() {
    ProfileServices::Instance() = {};
    Platform::Current() = {};
}

}  // namespace wm
