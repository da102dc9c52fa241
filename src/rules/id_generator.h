#pragma once

#include <algorithm>
#include <cstdint>

namespace wm {

/// Hands out the instance ids of one game's cards, items and buffs, from 1.
class IdGenerator {
public:
    uint32_t NextId() { return ++mNextId; }

    /// Later ids will be above `id`, which a resumed game already uses.
    void SkipPast(uint32_t id) { mNextId = std::max(mNextId, id); }

private:
    uint32_t mNextId = 0;
};

}  // namespace wm
