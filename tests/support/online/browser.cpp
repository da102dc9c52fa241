/*
 * Drives Chromium by sending WebDriver commands over HTTP to a chromedriver child process. The
 * constructor reads the driver's port, opens a session and keeps its URL, to which the other
 * methods append their commands; Find extends it to the URL of one element. An unsuccessful answer
 * becomes an Error in Command and ends the calling method, except in the destructor.
 */
#include "tests/support/online/browser.h"

#include <unistd.h>

#include <nlohmann/json.hpp>
#include <thread>

#include "engine/base/ciphers.h"
#include "engine/base/files.h"
#include "platform/http/client.h"

namespace wm::test {
namespace {

using Json = nlohmann::json;

/// One WebDriver command.
Json Command(const std::string& method, const std::string& url, const Json& body = Json::object()) {
    // WebDriver wants a JSON object with a POST, so a command without arguments sends {}.
    const HttpResponse response = SendHttp({.method = method,
                                            .url = url,
                                            .headers = {{"Content-Type", "application/json"}},
                                            .body = method == "POST" ? body.dump() : ""});
    if (!response.IsSuccess()) throw Error("The browser answered: " + response.body.substr(0, 400));
    return Json::parse(response.body).at("value");
}

}  // namespace

Browser::Browser() : mDriver({"env", "TMPDIR=" + mProfile.Path(), "chromedriver", "--port=0"}) {
    // Port 0 makes the driver choose a free port, which it then prints; no command can be sent
    // before that is read.
    const int port = std::stoi(mDriver.ReadAfter("started successfully on port "));
    Json flags = {"--headless",
                  "--disable-gpu",
                  "--disable-quic",
                  "--no-first-run",
                  "--disable-background-networking",
                  "--disable-component-update",
                  "--disable-sync",
                  "--disable-dev-shm-usage",
                  "--window-size=1000,820",
                  "--host-resolver-rules=MAP * ~NOTFOUND, EXCLUDE 127.0.0.1"};
    // Chromium refuses to run as root with its sandbox on.
    if (geteuid() == 0) flags.push_back("--no-sandbox");
    Json wish;
    // The implicit timeout makes Find wait up to 10,000 ms for an element to appear.
    wish["capabilities"]["alwaysMatch"] = {{"goog:chromeOptions", {{"args", flags}}},
                                           {"timeouts", {{"implicit", 10000}}}};
    const std::string sessions = "http://127.0.0.1:" + std::to_string(port) + "/session";
    mSession = sessions + "/" + Command("POST", sessions, wish).at("sessionId").get<std::string>();
}

Browser::~Browser() {
    try {
        // Sent while mDriver still exists, as members are destroyed after this body. An exception
        // leaving a destructor would end the program.
        Command("DELETE", mSession);
    } catch (const std::exception&) {
        // It is killed along with its driver.
    }
}

void Browser::Open(const std::string& url) {
    Command("POST", mSession + "/url", {{"url", url}});
}

void Browser::Submit(const std::string& login, const std::string& password, const std::string& button) {
    // Typing appends to what a field already holds, hence the clearing first.
    for (const auto& [selector, text] : {std::pair{"[name=login]", login}, {"[name=password]", password}}) {
        const std::string field = Find(selector);
        Command("POST", field + "/clear");
        Command("POST", field + "/value", {{"text", text}});
    }
    // The next page has a main element with another id, so a changed path shows that the form has
    // gone out. 400 pauses of 50 ms allow it at least 20 seconds.
    const std::string page = Find("main");
    Command("POST", Find(button) + "/click");
    // A click may return before the next page has replaced this one.
    for (int tries = 0; Find("main") == page; ++tries) {
        if (tries == 400) throw Error("The form was not sent");
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
}

std::string Browser::Text(const std::string& selector) {
    return Command("GET", Find(selector) + "/text");
}

void Browser::Screenshot(const std::string& name) {
    if (const char* folder = std::getenv("WILDMARCH_SHOTS")) {
        const std::string picture = Command("GET", mSession + "/screenshot");
        Files::WriteAtomically(folder + ("/" + name + ".png"), Ciphers::FromBase64(picture).value());
    }
}

std::string Browser::Find(const std::string& selector) {
    // The answer is an object with one entry, keyed by a constant of the WebDriver standard;
    // front() takes its value, the element's id.
    const Json element = Command("POST", mSession + "/element", {{"using", "css selector"}, {"value", selector}});
    return mSession + "/element/" + element.front().get<std::string>();
}

}  // namespace wm::test
