#include "app/game.h"

#include "engine/base/random.h"
#include "engine/core/scenes.h"
#include "foundation/helpers/sys_random.h"
#include "platform/platform.h"

namespace wm {

Game::Game(const Options& options) {
    if (options.seed) {
        Random::Seed(static_cast<std::uint64_t>(*options.seed));
        SysRandom::Seed(static_cast<std::uint32_t>(*options.seed));
    }
    Application::Options engine = options.application;
    const EPace pace = engine.headless ? EPace::Lockstep : EPace::Free;
    engine.beforeInput = [pace] { Platform::Current().Pump(pace); };
    mApplication = std::make_unique<Application>(engine);
    Scenes::Load("Start");
}

}  // namespace wm
