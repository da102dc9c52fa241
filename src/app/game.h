#pragma once

#include <memory>
#include <optional>

#include "app/wiring.h"
#include "engine/base/device.h"
#include "engine/core/handle.h"
#include "engine/host/application.h"

namespace wm {

/// One run of Wildmarch: the engine with the platform's services wired to it, begun on the scene "Start". Ending it
/// is the game's final save.
class Game : public Tracked {
public:
    struct Options {
        Application::Options application{.title = "Wildmarch"};
        std::optional<int> seed;
    };

    /// An Error, fit to show to the player, when the game cannot start.
    explicit Game(const Options& options);

    Application& GetApplication() { return *mApplication; }

private:
    Device::DataFolderLock mLock;
    Wiring mWiring;
    std::unique_ptr<Application> mApplication;
};

}  // namespace wm
