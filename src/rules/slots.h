#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/base/error.h"

/// Operations on a row of slots, be they a team's or the shop's, in which null is an empty slot.
namespace wm::Slots {

template <class T>
using Row = std::vector<std::shared_ptr<T>>;

/// What the slot holds. A slot outside the row is empty.
template <class T>
const std::shared_ptr<T>& Get(const Row<T>& row, int slot) {
    static const std::shared_ptr<T> none;
    return InRange(row, slot) ? row[slot] : none;
}

/// The lowest empty slot; -1 in a full row.
template <class T>
int FirstEmpty(const Row<T>& row) {
    const auto found = std::find(row.begin(), row.end(), nullptr);
    return found == row.end() ? -1 : static_cast<int>(found - row.begin());
}

template <class T>
int CountEmpty(const Row<T>& row) {
    return static_cast<int>(std::count(row.begin(), row.end(), nullptr));
}

/// The occupants, in slot order.
template <class T>
Row<T> Occupants(Row<T> row) {
    std::erase(row, nullptr);
    return row;
}

/// A clone of every occupant, in slot order. Each still knows its slot by its `Index`.
template <class T>
Row<T> CloneOccupants(const Row<T>& row) {
    Row<T> clones = Occupants(row);
    for (auto& entry : clones) entry = entry->Clone();
    return clones;
}

}  // namespace wm::Slots
