#pragma once

#include <string>

#include "engine/core/future.h"
#include "engine/core/signal.h"

/// Loading a scene replaces every top-level object that is not kept with the objects of "Scenes/<name>.yaml". All
/// its components are created, then enabled; then `Loaded` is raised; then come the first activations.
namespace wm::Scenes {

bool Exists(const std::string& name);

/// In a frame or a callback the load happens at the frame's end (the last request wins); otherwise at once. A scene
/// that is missing or faulty leaves the present one as it is: the error is logged, or thrown by a load made at once.
void Load(const std::string& name);

/// Loads at the end of this frame or the next, and answers when the scene stands or has been refused.
Future<> LoadAsync(const std::string& name);

/// Empty before the first load.
const std::string& ActiveName();

/// Raised with the scene's name.
Signal<const std::string&>& Loaded();
/// Raised with the reason when a load at a frame's end has failed.
Signal<const std::string&>& Refused();

}  // namespace wm::Scenes
