#pragma once

#include "profile/card_group_data.h"
#include "scenes/menu/tiles/card_tile.h"

namespace wm {

/// A tile of the deck editor: in colour while it is in the deck.
class UICardGroupElement : public CardTile {
public:
    void LoadCardData(const CardData& cardProto, const CardGroupData& deck);
    void LoadItemData(const ItemData& itemProto, const CardGroupData& deck);
};

}  // namespace wm
