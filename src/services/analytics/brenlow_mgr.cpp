/*
 * Both LogEvent overloads go through a weak pointer that is set once the asynchronous dependency
 * check started by OnStart reports Available. Before that, and after the analytics object is gone,
 * an event has nowhere to go and is dropped.
 */
#include "services/analytics/brenlow_mgr.h"

#include "engine/base/enum_names.h"
#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "platform/platform.h"

namespace wm {

WM_COMPONENT(BrenlowMgr, Component);

void BrenlowMgr::OnStart() {
    const auto analytics = Platform::Current().analytics;
    if (!analytics) return;
    analytics->CheckAndFixDependencies().Then(*this, [](const Future<EDependencyStatus>& check) {
        if (check.Get() != EDependencyStatus::Available) {
            return Log::Error(Format("Could not resolve all Brenlow dependencies: {0}", EnumName(check.Get())));
        }
        // IsBrenlowReady turns true here. A failed check has returned above, which leaves the
        // pointer unset.
        mApp = Platform::Current().analytics;
        Platform::Current().analytics->EnableCollection();
    });
}

void BrenlowMgr::LogEvent(const std::string& eventName) {
    if (const auto app = mApp.lock()) app->LogEvent(eventName, std::nullopt);
}

void BrenlowMgr::LogEvent(const std::string& eventName, const std::string& paramName,
                          const decltype(AnalyticsParameter::value)& paramValue) {
    if (const auto app = mApp.lock()) app->LogEvent(eventName, AnalyticsParameter{paramName, paramValue});
}

}  // namespace wm
