#pragma once

#include "engine/base/temp_folder.h"
#include "tools/process/child_process.h"

namespace wm::test {

/// Headless Chromium, worked as a player would. It takes a second or two to start, so it belongs in the Long suites.
/// Elements are named by CSS selectors, and whatever goes wrong throws an Error.
class Browser {
public:
    Browser();
    ~Browser();

    void Open(const std::string& url);
    /// Fills in the account form on the present page and presses "#sign-in", "#create", "#cancel" or "#delete".
    void Submit(const std::string& login, const std::string& password, const std::string& button);
    std::string Text(const std::string& selector);
    /// Writes `name`.png into the folder that WILDMARCH_SHOTS names, if it is set.
    void Screenshot(const std::string& name);

private:
    /// The path of an element's commands.
    std::string Find(const std::string& selector);

    TempFolder mProfile;
    ChildProcess mDriver;
    std::string mSession;
};

}  // namespace wm::test
