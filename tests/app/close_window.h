#pragma once

namespace wm::test {

/// Waits for a window to show on the test's own display, and asks it to close as a desktop's close button does.
/// xdotool can only destroy a window, which is another matter.
void CloseWindow();

}  // namespace wm::test
