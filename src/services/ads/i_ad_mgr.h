#pragma once

#include <string>

#include "engine/core/guarded.h"

namespace wm {

/// A source of ads behind AdManager. It may call the actions that it is given at once, or from another thread. A show
/// asked for while one of its kind is pending is failed or closed at once.
class IAdMgr {
public:
    virtual ~IAdMgr() = default;

    virtual std::string GetAdName() const = 0;
    /// Each request flag has that kind of ad loaded as soon as possible.
    virtual void InitAd(bool canTrack, bool requestBanner, bool requestInterstitial, bool requestRewardedVideo) = 0;

    /// Calls exactly one of the two: the first only for a video watched to its end.
    virtual void ShowAwardedAd(Action succAction, Action failedAction) = 0;
    virtual bool IsAwardedAdValid() const = 0;
    virtual void ReloadAwardAd() = 0;

    virtual void ShowBanner() = 0;
    virtual void CloseBanner() = 0;

    /// Calls back when the ad has closed or cannot be shown.
    virtual void ShowInterstitial(Action onCloseAction) = 0;
    virtual void CloseInterstitial() = 0;
    virtual void LoadInterstitial() = 0;
};

}  // namespace wm
