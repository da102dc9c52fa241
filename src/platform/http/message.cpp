/*
 * Turns the text of HTTP messages into values and back: fields to and from query strings, a peer's
 * address into the network it is counted under, an address into its parts. Nothing here keeps
 * state; bad input to Url::Parse throws, while SenderNetwork hands back what it cannot read.
 */
#include "platform/http/message.h"

#include <arpa/inet.h>
#include <httplib.h>

#include <algorithm>

#include "engine/base/error.h"
#include "engine/base/text.h"

namespace wm {

std::string FieldOf(const HttpFields& fields, std::string_view name) {
    const auto found = fields.find(name);
    return found == fields.end() ? "" : found->second;
}

std::string EncodeQuery(const HttpFields& fields) {
    return httplib::detail::params_to_query_str({fields.begin(), fields.end()});
}

HttpFields DecodeQuery(const std::string& query) {
    httplib::Params fields;
    httplib::detail::parse_query_text(query, fields);
    // The library's multimap may repeat a name; the map keeps just one value for it.
    return {fields.begin(), fields.end()};
}

std::string SenderNetwork(const std::string& address) {
    in6_addr bytes{};
    if (inet_pton(AF_INET6, address.c_str(), &bytes) != 1) return address;
    // Clears the low 64 bits, so 2001:db8:1:2:3:4:5:6 gives 2001:db8:1:2::/64.
    std::fill(std::begin(bytes.s6_addr) + 8, std::end(bytes.s6_addr), 0);
    char network[INET6_ADDRSTRLEN];
    return std::string(inet_ntop(AF_INET6, &bytes, network, sizeof network)) + "/64";
}

Url Url::Parse(std::string_view text) {
    Url url{.secure = text.starts_with("https://")};
    if (!url.secure && !text.starts_with("http://")) throw Error("An address must start with http:// or https://");
    text.remove_prefix(text.find("//") + 2);

    std::string_view host = text.substr(0, text.find('/'));
    url.target = host.size() < text.size() ? text.substr(host.size()) : "/";
    url.port = url.secure ? 443 : 80;
    // In "[::1]" the last colon belongs to the address; in "[::1]:8080" it starts the port. A port
    // that is no number becomes -1, which the range check below refuses.
    if (const auto colon = host.rfind(':'); colon != host.npos && !host.ends_with(']')) {
        url.port = ParseNumber<int>(host.substr(colon + 1)).value_or(-1);
        host = host.substr(0, colon);
    }
    if (host.starts_with('[') && host.ends_with(']')) host = host.substr(1, host.size() - 2);
    url.host = ToLower(host);
    // Also refuses "user@host" and a query without a slash before it.
    const bool plain = url.host.find_first_not_of("abcdefghijklmnopqrstuvwxyz0123456789.-_:") == host.npos;
    if (host.empty() || !plain || url.port < 0 || url.port > 65535)
        throw Error("An address has a malformed host or port");
    return url;
}

bool Url::IsLoopback() const {
    in_addr address{};
    if (inet_pton(AF_INET, host.c_str(), &address) == 1) return ntohl(address.s_addr) >> 24 == IN_LOOPBACKNET;
    return host == "localhost" || host == "::1";
}

}  // namespace wm
