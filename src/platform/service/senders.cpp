/*
 * Finds the address that a request counts against. Addresses are brought into canonical form
 * first, both the trusted proxies at construction and the peer and hops of each request, so that
 * comparing them as text is enough. Of then reduces the result with SenderNetwork.
 */
#include "platform/service/senders.h"

#include <arpa/inet.h>

#include <algorithm>
#include <ranges>

#include "engine/base/error.h"
#include "engine/base/format.h"
#include "engine/base/text.h"

namespace wm::online {

std::string CanonicalAddress(std::string_view text) {
    const std::string address(text);
    // Large enough for either family; an IPv4 address fills just the first four bytes.
    in6_addr bytes{};
    char canonical[INET6_ADDRSTRLEN];
    if (inet_pton(AF_INET, address.c_str(), &bytes) == 1) {
        return inet_ntop(AF_INET, &bytes, canonical, sizeof canonical);
    }
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return "";
    // A mapped address holds its IPv4 part in the last four of 16 bytes, hence index 12. Without
    // this step one host would count as two senders.
    if (IN6_IS_ADDR_V4MAPPED(&bytes)) return inet_ntop(AF_INET, &bytes.s6_addr[12], canonical, sizeof canonical);
    return inet_ntop(AF_INET6, &bytes, canonical, sizeof canonical);
}

namespace {

/// The address of a hop of X-Forwarded-For, which some proxies write with the port: "203.0.113.7:4711",
/// "[2001:db8::1]:4711". Empty for anything else.
std::string HopAddress(std::string_view hop) {
    hop = Trim(hop);
    std::string_view address = hop, port;
    if (hop.starts_with('[')) {
        const auto end = hop.find(']');
        if (end == hop.npos) return "";
        address = hop.substr(1, end - 1);
        port = hop.substr(end + 1);
        if (!port.empty() && !port.starts_with(':')) return "";
    } else if (std::ranges::count(hop, ':') == 1) {
        address = hop.substr(0, hop.find(':'));
        port = hop.substr(hop.find(':'));
    }
    if (!port.empty() && !ParseNumber<uint16_t>(port.substr(1))) return "";
    return CanonicalAddress(address);
}

}  // namespace

Senders::Senders(const std::vector<std::string>& trustedProxies, ThrottledLog& log) : mLog(log) {
    for (const std::string& proxy : trustedProxies) {
        const std::string address = CanonicalAddress(Trim(proxy));
        if (address.empty()) throw Error("A trusted proxy is named by its IP address, not by " + proxy);
        mTrusted.insert(address);
    }
}

std::string Senders::Of(const HttpRequest& request) const {
    return SenderNetwork(AddressOf(request));
}

std::string Senders::AddressOf(const HttpRequest& request) const {
    std::string peer = CanonicalAddress(request.sender);
    // A peer that is not an IP address is still counted, under its own text.
    if (peer.empty()) peer = request.sender;
    if (!mTrusted.contains(peer)) return peer;
    // Each proxy appends the address that it was reached from; only those at the right end are vouched for. A proxy
    // that sends none makes a request of its own.
    const std::string forwarded = FieldOf(request.headers, "x-forwarded-for");
    if (Trim(forwarded).empty()) return peer;
    // With P and Q trusted, a request from P with "X, C, Q" skips Q and gives C. X is never looked
    // at, since C could have written it.
    for (const std::string& hop : Split(forwarded, ",") | std::views::reverse) {
        const std::string address = HopAddress(hop);
        // Stops instead of skipping: nobody trusted vouches for what stands left of an unreadable
        // hop.
        if (address.empty()) break;
        if (!mTrusted.contains(address)) return address;
    }
    mLog.Warn("Unreadable X-Forwarded-For", Concat("the trusted proxy ", peer,
                                                   " named no sender that it was reached from, so the request counts "
                                                   "against the proxy"));
    return peer;
}

}  // namespace wm::online
