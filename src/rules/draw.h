#pragma once

#include <utility>
#include <vector>

#include "engine/base/error.h"
#include "foundation/helpers/sys_random.h"

/// Drawing from a list with the game's own generator. Every entry is equally likely.
namespace wm::Draw {

/// The list must not be empty.
template <class T>
const T& One(const std::vector<T>& pool) {
    return At(pool, SysRandom::Range(0, Count(pool)));
}

/// Removes the entry that it gives. The list must not be empty.
template <class T>
T Take(std::vector<T>& pool) {
    const int index = SysRandom::Range(0, Count(pool));
    T taken = std::move(At(pool, index));
    pool.erase(pool.begin() + index);
    return taken;
}

/// Up to `count` different entries, in the order drawn.
template <class T>
std::vector<T> Distinct(std::vector<T> pool, int count) {
    std::vector<T> drawn;
    while (Count(drawn) < count && !pool.empty()) drawn.push_back(Take(pool));
    return drawn;
}

/// `count` entries, which may repeat; none from an empty list.
template <class T>
std::vector<T> WithReplacement(const std::vector<T>& pool, int count) {
    std::vector<T> drawn;
    while (Count(drawn) < count && !pool.empty()) drawn.push_back(One(pool));
    return drawn;
}

}  // namespace wm::Draw
