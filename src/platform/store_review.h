#pragma once

#include "engine/core/future.h"
#include "platform/platform_service.h"

namespace wm {

/// What the store hands from the first step of a review to the second.
struct ReviewInfo {
    std::string ticket;
};

/// The store's own "rate this game" prompt. A step that fails gives an Error whose message is the store's error code.
/// As it stands it serves where there is no store: both steps succeed at once and nothing shows.
class StoreReview : public PlatformService {
public:
    virtual Future<ReviewInfo> RequestReviewFlow() {
        const Promise<ReviewInfo> done;
        done.SetValue();
        return done.GetFuture();
    }

    virtual Future<> LaunchReviewFlow(const ReviewInfo&) {
        const Promise<> done;
        done.SetValue();
        return done.GetFuture();
    }
};

}  // namespace wm
