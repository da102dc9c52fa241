#pragma once

#include <cstdint>
#include <map>

#include "engine/core/future.h"
#include "platform/online_error.h"
#include "platform/platform_service.h"

namespace wm {

using CloudEntry = std::variant<bool, int64_t, double, std::string>;
using CloudEntries = std::map<std::string, CloudEntry>;

/// The signed-in account's own keys and values. Each call happens wholly or not at all, and calls happen in the order
/// made. Futures fail with an OnlineError.
class CloudSave : public PlatformService {
public:
    /// Writes these keys and leaves the others.
    virtual Future<> Save(const CloudEntries& entries) = 0;
    /// Those of the keys that exist.
    virtual Future<CloudEntries> Load(const std::vector<std::string>& keys) = 0;
    virtual Future<std::vector<std::string>> ListKeys() = 0;
    virtual Future<> Delete(const std::string& key) = 0;
    virtual Future<> DeleteAll() = 0;
};

}  // namespace wm
