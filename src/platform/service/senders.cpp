#include "platform/service/senders.h"

#include <arpa/inet.h>

#include <algorithm>
#include <ranges>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace wm::online {

std::string CanonicalAddress(std::string_view text) {
    const std::string address(text);
    in6_addr bytes{};
    char canonical[INET6_ADDRSTRLEN];
    if (inet_pton(AF_INET, address.c_str(), &bytes) == 1) {
        return inet_ntop(AF_INET, &bytes, canonical, sizeof canonical);
    }
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return "";
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return inet_ntop(AF_INET, &bytes.s6_addr[12], canonical, sizeof canonical);
    return inet_ntop(AF_INET6, &bytes, canonical, sizeof canonical);
}

std::string CountedAs(const std::string& address) {
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    char network[INET6_ADDRSTRLEN];
    return std::string(inet_ntop(AF_INET6, &bytes, network, sizeof network)) + "/64";
}

Senders::Senders(const std::vector<std::string>& trustedProxies) {
    for (const std::string& proxy : trustedProxies) {
        const std::string address = CanonicalAddress(Trim(proxy));
        if (address.empty()) throw Error("A trusted proxy is named by its IP address, not by " + proxy);
        mTrusted.insert(address);
    }
}

std::string Senders::Of(const HttpRequest& request) const {
    return CountedAs(AddressOf(request));
}

std::string Senders::AddressOf(const HttpRequest& request) const {
    std::string peer = CanonicalAddress(request.sender);
    if (peer.empty()) peer = request.sender;
    if (!mTrusted.contains(peer)) return peer;
    // Each proxy appends the address that it was reached from; only those at the right end are vouched for.
    const std::vector<std::string> hops = Split(FieldOf(request.headers, "x-forwarded-for"), ",");
    for (const std::string& hop : hops | std::views::reverse) {
        const std::string address = CanonicalAddress(Trim(hop));
        if (address.empty()) break;
        if (!mTrusted.contains(address)) return address;
    }
    return peer;
}

}  // namespace wm::online
