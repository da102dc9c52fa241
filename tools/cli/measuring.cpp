#include "tools/cli/measuring.h"

#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <fstream>

#include "engine/base/error.h"

namespace wm::tool {

double Samples::Percentile(int percent) const {
    std::vector<double> sorted = mValues;
    std::ranges::sort(sorted);
    return At(sorted, (Size() - 1LL) * percent / 100);
}

double Rounded(double figure) {
    return std::round(figure * 10) / 10;
}

double ResidentMiB() {
    double mappedPages = 0, residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return Rounded(residentPages * getpagesize() / (1 << 20));
}

std::string ChooseDisplay() {
    if (!std::getenv("DISPLAY") && !std::getenv("WAYLAND_DISPLAY")) setenv("SDL_VIDEODRIVER", "offscreen", 0);
    const char* driver = std::getenv("SDL_VIDEODRIVER");
    return driver ? driver : "desktop";
}

}  // namespace wm::tool
