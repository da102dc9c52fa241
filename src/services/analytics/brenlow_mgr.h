#pragma once

#include <memory>
#include <string>

#include "engine/core/component.h"
#include "platform/analytics.h"

namespace wm {

/// Sends named events to the platform's analytics. Those that come before it is ready are dropped.
class BrenlowMgr : public Component {
public:
    static bool IsBrenlowReady() { return !mApp.expired(); }

    static void LogEvent(const std::string& eventName);
    static void LogEvent(const std::string& eventName, const std::string& paramName,
                         const decltype(AnalyticsParameter::value)& paramValue);

protected:
    void OnStart() override;

private:
    static inline std::weak_ptr<Analytics> mApp;
};

}  // namespace wm
