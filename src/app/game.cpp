#include "app/game.h"

#include "app/private_files.h"
#include "engine/base/random.h"
#include "engine/core/scenes.h"
#include "foundation/helpers/sys_random.h"
#include "platform/platform.h"

namespace wm {

Game::Game(const Options& options) {
    MakeOwnFilesPrivate();
    if (options.seed) {
        Random::Seed(static_cast<std::uint64_t>(*options.seed));
        SysRandom::Seed(static_cast<std::uint32_t>(*options.seed));
    }
    Application::Options engine = options.application;
    const EPace pace = engine.headless ? EPace::Lockstep : EPace::Free;
    engine.beforeInput = [pace] { Platform::Current().Pump(pace); };
    mApplication = std::make_unique<Application>(engine);
    Scenes::Loaded().Add(*this, [](const std::string& name) { Log::Info("Entered the scene " + name); });
    // The player would be left on a screen whose way on does nothing, or on the first one, which has none.
    Scenes::Refused().Add(*this, [](const std::string& reason) {
        Application::Fail("A file of the game is missing or damaged: " + reason);
    });
    Scenes::Load("Start");
}

}  // namespace wm
