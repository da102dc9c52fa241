/*
 * Passes the consent answer to one stored callback. On a system with a consent request, a
 * temporary object receives the status and is destroyed a frame later.
 */
#include "services/ads/user_tracking.h"

#include "engine/core/reflection.h"
#include "platform/platform.h"
#include "platform/tracking_consent.h"

namespace wm {

WM_COMPONENT(UserTracking, Component, AuthorizationComplete);

bool UserTracking::IsAttSupported() {
    return Platform::Current().consent->IsSupported();
}

void UserTracking::RequestTrackingAuthorization(std::function<void(bool)> callback) {
    OnAuthorizationComplete = callback;
    if (!IsAttSupported()) {
        if (callback) callback(true);
        return;
    }
    if (!mInstance) {
        mInstance = &Object::Create("ATTObject").Add<UserTracking>();
        mInstance->GetObject().KeepAcrossScenes();
    }
    // Captures a handle and not this static's later value, and tests it, since the object may be
    // gone when the answer comes.
    Platform::Current().consent->Request([receiver = mInstance](const std::string& status) {
        if (receiver) receiver->AuthorizationComplete(status);
    });
}

void UserTracking::AuthorizationComplete(const std::string& status) {
    Log::Info("UserTracking.AuthorizationComplete: 收到ATT权限回调 " + status);
    // Runs a copy, because the callback may make a new request and so replace the stored one while
    // it is running.
    if (const auto callback = OnAuthorizationComplete) callback(status != "2");
    if (mInstance) StartRoutine(_DestroyInstanceProcess());
}

Routine UserTracking::_DestroyInstanceProcess() {
    // Waits a frame so that the object is not destroyed inside its own method.
    co_await NextFrame();
    // Several answers may each have started this routine; the first one through has cleared the
    // handle.
    if (!mInstance) co_return;
    mInstance->GetObject().Destroy();
    mInstance = nullptr;
    Log::Info("UserTracking._DestroyInstanceProcess: ATTObject已销毁");
}

}  // namespace wm
