#pragma once

#include <map>
#include <string>
#include <string_view>

namespace wm {

/// Headers, or the fields of a query or a form.
using HttpFields = std::map<std::string, std::string, std::less<>>;

/// The field's value; empty when it is missing.
std::string FieldOf(const HttpFields& fields, std::string_view name);
/// "a=1&b=2", percent-encoded.
std::string EncodeQuery(const HttpFields& fields);
HttpFields DecodeQuery(const std::string& query);

/// Whom a peer's address counts as wherever senders are limited: an IPv6 host is given a whole /64 to choose its
/// address from, so that network, such as "2001:db8:1:2::/64", stands for it. Any other text stands for itself.
std::string SenderNetwork(const std::string& address);

/// A request as a server receives it. Header names are in lower case.
struct HttpRequest {
    std::string method;
    std::string path;
    HttpFields headers;
    /// The query's fields and those of a posted form, which win.
    HttpFields fields;
    std::string body;
    std::string sender;
};

/// An answer. In one that a client has received, header names are in lower case.
struct HttpResponse {
    int status = 200;
    HttpFields headers;
    std::string body;

    bool IsSuccess() const { return status >= 200 && status < 300; }
};

/// An "http://" or "https://" address taken apart.
struct Url {
    /// Throws Error for any other text.
    static Url Parse(std::string_view text);

    /// Whether it names this machine.
    bool IsLoopback() const;

    bool secure = false;
    std::string host;
    int port = 0;
    /// The path and the query.
    std::string target;
};

}  // namespace wm
