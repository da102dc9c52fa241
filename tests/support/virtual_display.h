#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>

namespace wm::test {

/// An X server of the test's own, which windows opened by it or its child processes go to.
class VirtualDisplay {
public:
    VirtualDisplay()
        : mServer(popen(
              "echo $$; exec setpriv --pdeathsig TERM Xvfb -displayfd 1 -screen 0 1600x900x24 -noreset -nolisten tcp",
              "r")) {
        int display = -1;
        EXPECT_EQ(std::fscanf(mServer, "%d %d", &mProcess, &display), 2) << "Xvfb did not start";
        setenv("DISPLAY", (":" + std::to_string(display)).c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
    }
    ~VirtualDisplay() {
        if (mProcess > 0) kill(mProcess, SIGTERM);
        pclose(mServer);
        unsetenv("DISPLAY");
        unsetenv("SDL_VIDEODRIVER");
    }
    VirtualDisplay(const VirtualDisplay&) = delete;
    VirtualDisplay& operator=(const VirtualDisplay&) = delete;

    /// Runs xdotool commands on the window with that title, which they name as %1.
    static void Act(const std::string& title, const std::string& commands) {
        EXPECT_EQ(std::system(("timeout 60 xdotool search --sync --name '^" + title + "$' " + commands).c_str()), 0)
            << commands;
    }

private:
    FILE* mServer;
    int mProcess = 0;
};

}  // namespace wm::test
