#pragma once

#include "platform/http/message.h"

/// The account pages without a browser, for the quick tests.
namespace wm::test {

inline const std::string kPassword = "correct horse";

/// Posts the form of the sign-in or deletion page. `choice` is "sign-in", "create" or "cancel".
HttpResponse PostAccountForm(const std::string& page, const std::string& login, const std::string& password,
                             const std::string& choice = "sign-in");

/// Does on the sign-in page what a player would, and follows the redirect back to the game.
void FinishSignInPage(const std::string& page, const std::string& login, const std::string& choice);

}  // namespace wm::test
