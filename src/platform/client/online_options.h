#pragma once

#include <chrono>
#include <functional>
#include <string>

namespace wm::online {

/// Which service the game uses, and how.
struct OnlineOptions {
    /// From the settings under "online", with the system's browser and the data folder.
    static OnlineOptions FromSettings();

    /// Empty: the service runs inside the game, on `embeddedDatabase`.
    std::string address;
    std::string embeddedDatabase;
    /// Empty: the service's own pages.
    std::string signInPage;
    std::string deletionPage;
    /// A PEM file to trust in place of the system's authorities.
    std::string trustedCertificates;

    std::chrono::milliseconds requestTimeout = std::chrono::seconds(8);
    std::chrono::milliseconds signInTimeout = std::chrono::minutes(5);
    /// Shows a page to the player. `failed` may be called then or later, on any thread.
    std::function<void(const std::string& url, std::function<void()> failed)> openBrowser;
};

}  // namespace wm::online
