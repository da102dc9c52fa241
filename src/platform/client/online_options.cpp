/*
 * Fills the options from the settings and the device. Both timeouts keep the defaults of the
 * struct, eight seconds for a request and five minutes for a sign-in.
 */
#include "platform/client/online_options.h"

#include "engine/base/device.h"
#include "engine/base/settings.h"

namespace wm::online {

OnlineOptions OnlineOptions::FromSettings() {
    return {.address = Settings::Text("online.address"),
            .embeddedDatabase = Device::DataFolder() + "/online.db",
            .signInPage = Settings::Text("online.sign_in_page"),
            .deletionPage = Settings::Text("online.deletion_page"),
            .trustedCertificates = Settings::Text("online.trusted_certificates"),
            .openBrowser = Device::OpenUrl};
}

}  // namespace wm::online
