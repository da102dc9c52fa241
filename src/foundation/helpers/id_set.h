#pragma once

#include <algorithm>
#include <cstdint>
#include <initializer_list>
#include <vector>

#include "engine/base/ordered_map.h"

namespace wm {

/// A small set of table ids, walked in the order of insertion.
class IdSet {
public:
    using value_type = std::uint32_t;
    using const_iterator = std::vector<std::uint32_t>::const_iterator;

    IdSet() = default;
    IdSet(std::initializer_list<std::uint32_t> ids) : IdSet(std::vector(ids)) {}
    explicit IdSet(const std::vector<std::uint32_t>& ids) {
        for (const std::uint32_t id : ids) Add(id);
    }

    bool Contains(std::uint32_t id) const { return std::find(begin(), end(), id) != end(); }
    /// Says whether it was new.
    bool Add(std::uint32_t id) {
        if (Contains(id)) return false;
        mIds.push_back(id);
        return true;
    }
    /// Says whether it was there.
    bool Remove(std::uint32_t id) { return std::erase(mIds, id) > 0; }
    const std::vector<std::uint32_t>& Ids() const { return mIds; }

    void clear() { mIds.clear(); }
    std::size_t size() const { return mIds.size(); }
    bool empty() const { return mIds.empty(); }
    const_iterator begin() const { return mIds.begin(); }
    const_iterator end() const { return mIds.end(); }
    bool operator==(const IdSet&) const = default;

private:
    std::vector<std::uint32_t> mIds;
};

/// A number for each of some table ids, such as the player's level of each card.
using IdMap = OrderedMap<std::uint32_t, int>;

}  // namespace wm
