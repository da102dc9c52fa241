/*
 * Asks the platform for its review prompt and falls back to the channel's store page when an Error
 * interrupts either step.
 */
#include "services/rating/google_play_rate_mgr.h"

#include "engine/base/device.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/version_info.h"
#include "platform/platform.h"
#include "platform/store_review.h"

namespace wm {

WM_COMPONENT(GooglePlayRateMgr, Component);

void GooglePlayRateMgr::OpenStorePage() {
    const std::string url = VersionInfo::CurChannelInfo().StoreUrl;
    if (!url.empty()) Device::OpenUrl(url);
}

Routine GooglePlayRateMgr::Review() {
    const auto review = Platform::Current().review;
    try {
        // The second step needs the info that the first one returns, so they run strictly in turn.
        const ReviewInfo info = co_await review->RequestReviewFlow();
        co_await review->LaunchReviewFlow(info);
        Log::Info("RateDlg Showed");
    } catch (const Error& error) {
        Log::Error(Format("Failed to show RateDlg: {0}", error.what()));
        OpenStorePage();
    }
}

}  // namespace wm
