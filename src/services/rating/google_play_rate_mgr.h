#pragma once

#include <string>

#include "engine/core/component.h"

namespace wm {

/// Runs the two steps of the store's own review prompt. When either fails, the game's store page opens instead.
class GooglePlayRateMgr : public Component {
public:
    void Show() { StartRoutine(Review()); }

    /// Nothing opens for a channel without one.
    static void OpenStorePage();

private:
    static Routine Review();
};

namespace PluginUtil {

/// The place for a port to iOS to open that system's review panel. Everywhere else it does nothing.
inline void ShowIOSReviewPanel(const std::string& /*appID*/) {}

}  // namespace PluginUtil
}  // namespace wm
