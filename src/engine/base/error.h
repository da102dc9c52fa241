#pragma once

#include <cstddef>
#include <stdexcept>
#include <string>

namespace wm {

/// The one error type of the game: broken data, or a request that cannot be met. The frame loop catches and logs it
/// for each callback, so one bad row does not end the game.
class Error : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void ThrowOutOfRange(long long index, std::size_t size);

/// Whether `index` is a position in `items`.
template <class Items>
constexpr bool InRange(const Items& items, long long index) {
    return index >= 0 && static_cast<std::size_t>(index) < std::size(items);
}

/// `items[index]`, or an Error when the data gave a wild index.
template <class Items>
constexpr decltype(auto) At(Items& items, long long index) {
    if (!InRange(items, index)) ThrowOutOfRange(index, std::size(items));
    return items[static_cast<std::size_t>(index)];
}

/// The number of items as the `int` that game code counts in.
template <class Items>
constexpr int Count(const Items& items) {
    return static_cast<int>(std::size(items));
}

}  // namespace wm
