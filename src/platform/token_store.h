#pragma once

#include <string>

namespace wm {

/// Keeps session tokens between runs, out of plain sight. `service` tells one service's token from another's. Main
/// thread only.
class TokenStore {
public:
    virtual ~TokenStore() = default;

    /// Empty when there is none.
    virtual std::string Load(const std::string& service) const = 0;
    /// An empty token removes the stored one.
    virtual void Store(const std::string& service, const std::string& token) = 0;
};

}  // namespace wm
