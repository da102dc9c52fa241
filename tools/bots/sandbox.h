#pragma once

#include <memory>

#include "engine/base/temp_folder.h"

namespace wm {

class World;

/// All that the rules need in order to run in a tool: the baked tables, the skills, the enemy library, and a new
/// player's profile in a temporary folder. Nobody's real saves are touched. One for each process.
class Sandbox {
public:
    /// Without the library every enemy is generated.
    explicit Sandbox(bool withEnemyLibrary = true);
    ~Sandbox();

private:
    TempFolder mDataFolder;
    std::unique_ptr<World> mWorld;  ///< Holds the save store, which writes into the folder as it goes.
};

}  // namespace wm
