#pragma once

#include "engine/base/resources.h"
#include "engine/base/temp_folder.h"

namespace wm::test {

/// A folder of resources that is laid over the game's while it lives.
class TestResources : public TempFolder {
public:
    TestResources() { Resources::AddRoot(Path()); }
    ~TestResources() { Resources::RemoveRoot(Path()); }

    /// Adds or replaces a resource.
    void Put(std::string_view name, std::string_view bytes) const {
        Write(name, bytes);
        Resources::ReleaseUnused();
    }
};

}  // namespace wm::test
