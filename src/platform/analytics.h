#pragma once

#include <boost/describe/enum.hpp>
#include <cstdint>

#include "engine/core/future.h"
#include "platform/platform_service.h"

namespace wm {

BOOST_DEFINE_ENUM_CLASS(EDependencyStatus, Available, Unavailable)

struct AnalyticsParameter {
    std::string name;
    std::variant<std::string, int32_t, double, int64_t> value;
};

/// Takes named events, once its dependencies were found available and collection is on.
class Analytics : public PlatformService {
public:
    virtual Future<EDependencyStatus> CheckAndFixDependencies() = 0;
    virtual void EnableCollection() = 0;
    virtual void LogEvent(const std::string& name, const std::optional<AnalyticsParameter>& parameter) = 0;
};

}  // namespace wm
