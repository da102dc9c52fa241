#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/base/error.h"

namespace wm {

/// A map that is walked in the order of insertion, so that what is drawn from it or written of it is repeatable.
/// Adding or removing an entry invalidates pointers to the others. Keys must not be changed through iteration.
template <class Key, class Mapped>
class OrderedMap {
    using KeyView = std::conditional_t<std::is_same_v<Key, std::string>, std::string_view, Key>;

public:
    using Entry = std::pair<Key, Mapped>;

    OrderedMap() = default;
    OrderedMap(std::initializer_list<Entry> entries) {
        for (const Entry& entry : entries) (*this)[entry.first] = entry.second;
    }

    /// The key's value, or null.
    const Mapped* Find(KeyView key) const {
        const auto found = mPositions.find(key);
        return found == mPositions.end() ? nullptr : &mEntries[found->second].second;
    }
    Mapped* Find(KeyView key) { return const_cast<Mapped*>(std::as_const(*this).Find(key)); }
    bool Contains(KeyView key) const { return Find(key) != nullptr; }

    /// The key's value; an Error when it has none.
    const Mapped& At(KeyView key) const {
        if (const Mapped* value = Find(key)) return *value;
        throw Error("The given key is not in the map");
    }

    /// The key's value, added at the end when it is new.
    Mapped& operator[](KeyView key) {
        if (Mapped* value = Find(key)) return *value;
        mPositions.emplace(key, mEntries.size());
        return mEntries.emplace_back(key, Mapped{}).second;
    }

    bool Remove(KeyView key) {
        const auto found = mPositions.find(key);
        if (found == mPositions.end()) return false;
        const std::size_t position = found->second;
        mPositions.erase(found);
        mEntries.erase(mEntries.begin() + static_cast<std::ptrdiff_t>(position));
        for (std::size_t i = position; i < mEntries.size(); ++i) mPositions[mEntries[i].first] = i;
        return true;
    }

    void clear() {
        mEntries.clear();
        mPositions.clear();
    }
    std::size_t size() const { return mEntries.size(); }
    bool empty() const { return mEntries.empty(); }
    auto begin() { return mEntries.begin(); }
    auto end() { return mEntries.end(); }
    auto begin() const { return mEntries.begin(); }
    auto end() const { return mEntries.end(); }
    bool operator==(const OrderedMap& other) const { return mEntries == other.mEntries; }

private:
    struct Hash : std::hash<KeyView> {
        using is_transparent = void;
    };

    std::vector<Entry> mEntries;
    std::unordered_map<Key, std::size_t, Hash, std::equal_to<>> mPositions;
};

}  // namespace wm
