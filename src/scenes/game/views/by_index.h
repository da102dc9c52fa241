#pragma once

#include <algorithm>
#include <memory>
#include <vector>

/// The scene's lists of cards and items are in no order: each entry knows its slot by its `Index`.
namespace wm::ByIndex {

template <class List>
auto Locate(List& list, int index) {
    return std::find_if(list.begin(), list.end(), [&](const auto& entry) { return entry && entry->Index == index; });
}

/// Null for an empty slot.
template <class T>
std::shared_ptr<T> Find(const std::vector<std::shared_ptr<T>>& list, int index) {
    const auto found = Locate(list, index);
    return found == list.end() ? nullptr : *found;
}

/// Makes the entry the content of that slot; null empties it.
template <class T>
void Put(std::vector<std::shared_ptr<T>>& list, int index, std::type_identity_t<std::shared_ptr<T>> entry) {
    const auto found = Locate(list, index);
    if (found == list.end()) {
        if (entry) list.push_back(std::move(entry));
    } else if (entry) {
        *found = std::move(entry);
    } else {
        list.erase(found);
    }
}

}  // namespace wm::ByIndex
