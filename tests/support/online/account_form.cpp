/*
 * Sends the account form URL-encoded, as a browser does. Finishing a sign-in takes two requests:
 * the form, then a GET of the address in the reply's location header, which brings the answer back
 * to the game.
 */
#include "tests/support/online/account_form.h"

#include "platform/http/client.h"

namespace wm::test {

HttpResponse PostAccountForm(const std::string& page, const std::string& login, const std::string& password,
                             const std::string& choice) {
    return SendHttp({.url = page,
                     .headers = {{"Content-Type", "application/x-www-form-urlencoded"}},
                     .body = EncodeQuery({{"login", login}, {"password", password}, {"choice", choice}})});
}

void FinishSignInPage(const std::string& page, const std::string& login, const std::string& choice) {
    SendHttp({.method = "GET", .url = FieldOf(PostAccountForm(page, login, kPassword, choice).headers, "location")});
}

}  // namespace wm::test
