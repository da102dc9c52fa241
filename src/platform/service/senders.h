#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/http/message.h"
#include "platform/http/throttled_log.h"

namespace wm::online {

/// An IP address in one form for each, an IPv4 address also when it comes mapped into IPv6; empty for other text.
std::string CanonicalAddress(std::string_view text);

/// Who sent a request, for counting what each sender may do. Behind a proxy every request comes from the proxy, which
/// names the sender in X-Forwarded-For; since anyone can write that header, only a trusted proxy's is read.
class Senders {
public:
    /// Throws Error for a text that is not an IP address. A trusted proxy's header that names no sender is logged.
    Senders(const std::vector<std::string>& trustedProxies, ThrottledLog& log);

    /// Whom the request counts against in every limit: the sender's address as SenderNetwork gives it, so that
    /// the transport and the service count an IPv6 host alike.
    std::string Of(const HttpRequest& request) const;

private:
    /// The rightmost forwarded address that is not itself a trusted proxy's, when a trusted proxy forwards the request;
    /// otherwise the peer's.
    std::string AddressOf(const HttpRequest& request) const;

    std::set<std::string, std::less<>> mTrusted;
    ThrottledLog& mLog;
};

}  // namespace wm::online
