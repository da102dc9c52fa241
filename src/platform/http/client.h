#pragma once

#include <chrono>
#include <stop_token>

#include "platform/http/message.h"

namespace wm {

/// A request to send.
struct HttpCall {
    std::string method = "POST";
    std::string url;
    HttpFields headers;
    std::string body;
    /// For connecting and for each silence of the server. The whole call gets twice as long.
    std::chrono::milliseconds timeout = std::chrono::seconds(100);
    /// A PEM file of the authorities to trust in place of the system's.
    std::string trustedCertificates;
};

/// Sends the request and blocks until it is answered, with whatever status. Throws Error when no answer comes or `stop`
/// is requested. Certificates are verified. Redirects are not followed, so a header reaches only the host named.
HttpResponse SendHttp(const HttpCall& call, std::stop_token stop = {});

}  // namespace wm
