#pragma once

#include <vector>

#include "foundation/data/records.h"

namespace wm {

/// A row of the card table or of the food table: whatever a tile can show. Exactly one of the two is set.
struct Collectible {
    Collectible(const CardData& row) : card(&row) {}
    Collectible(const ItemData& row) : item(&row) {}

    std::uint32_t ID() const { return card ? card->ID : item->ID; }
    int Stage() const { return card ? card->Stage : item->Stage; }
    /// Whether players can collect it at all.
    bool IsListed() const { return card ? card->Visible && !card->SummonOnly : item->Visible; }

    bool operator==(const Collectible&) const = default;

    const CardData* card = nullptr;
    const ItemData* item = nullptr;
};

using Collectibles = std::vector<Collectible>;

}  // namespace wm
