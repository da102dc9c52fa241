/*
 * Hands scene requests and queries to the current World, which keeps all the state. A busy world
 * gets a request for later instead of a load at once.
 */
#include "engine/core/scenes.h"

#include "engine/core/template.h"
#include "engine/core/world.h"

namespace wm::Scenes {

bool Exists(const std::string& name) {
    return Resources::Locate("Scenes/" + name, Template::kExtensions[0]).has_value();
}

void Load(const std::string& name) {
    World& world = World::Current();
    if (world.mBusy) {
        LoadAsync(name);
    } else {
        world.LoadScene(name);
    }
}

Future<> LoadAsync(const std::string& name) {
    auto& request = World::Current().mSceneRequest;
    // Later calls share the pending request: they replace its name, but their futures join those
    // already waiting.
    if (!request) request = World::SceneRequest{};
    request->name = name;
    return request->waiting.emplace_back().GetFuture();
}

const std::string& ActiveName() {
    return World::Current().mSceneName;
}

Signal<const std::string&>& Loaded() {
    return World::Current().mSceneLoaded;
}

Signal<const std::string&>& Refused() {
    return World::Current().mSceneRefused;
}

}  // namespace wm::Scenes
