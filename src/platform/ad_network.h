#pragma once

#include <boost/describe/enum.hpp>
#include <functional>
#include <memory>
#include <string>

#include "platform/platform_service.h"

namespace wm {

BOOST_DEFINE_ENUM_CLASS(EAdError, NotInitialized, InvalidArgument, NoFill, NotReady, AlreadyShowing)
BOOST_DEFINE_ENUM_CLASS(EAdCompletion, Skipped, Completed, Unknown)
enum class EBannerPosition { TopCenter, BottomCenter };

class AdInitializationListener {
public:
    virtual ~AdInitializationListener() = default;
    virtual void OnInitializationComplete() = 0;
    virtual void OnInitializationFailed(EAdError error, const std::string& message) = 0;
};

class AdLoadListener {
public:
    virtual ~AdLoadListener() = default;
    virtual void OnAdLoaded(const std::string& placement) = 0;
    virtual void OnAdFailedToLoad(const std::string& placement, EAdError error, const std::string& message) = 0;
};

/// A show either fails, or starts and later completes.
class AdShowListener {
public:
    virtual ~AdShowListener() = default;
    virtual void OnShowFailure(const std::string& placement, EAdError error, const std::string& message) = 0;
    virtual void OnShowStart(const std::string& placement) = 0;
    virtual void OnShowClick(const std::string& placement) = 0;
    virtual void OnShowComplete(const std::string& placement, EAdCompletion completion) = 0;
};

struct BannerCallbacks {
    std::function<void()> clicked;
    std::function<void()> hidden;
    std::function<void()> shown;
};

/// Supplies ads for placements. It reports from a thread of its own, possibly after whoever asked is gone: a listener
/// must share the ownership of whatever it touches, except the network itself, which it reaches by a plain pointer.
class AdNetwork : public PlatformService {
public:
    virtual bool IsSupported() const = 0;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode,
                            std::shared_ptr<AdInitializationListener> listener) = 0;

    /// May also be called from inside a report.
    virtual void Load(const std::string& placement, std::shared_ptr<AdLoadListener> listener) = 0;
    /// Uses up the loaded ad.
    virtual void Show(const std::string& placement, std::shared_ptr<AdShowListener> listener) = 0;

    virtual void SetBannerPosition(EBannerPosition position) = 0;
    /// May also be called from inside a report.
    virtual void LoadBanner(const std::string& placement) = 0;
    virtual void ShowBanner(const std::string& placement, BannerCallbacks callbacks) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace wm
