#pragma once

#include <string_view>

namespace wm {

struct ScreenSize {
    /// Reads "1280x720"; an Error for anything else, or for a size that no window can have.
    static ScreenSize Parse(std::string_view text);

    int width = 0;
    int height = 0;
};

}  // namespace wm
