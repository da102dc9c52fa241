#pragma once

#include <string>

#include "scenes/menu/tiles/card_tile.h"

namespace wm {

/// A tile of the card book and of the packs: grey unless the player owns it, and with a red dot until it is looked at.
class UICardBookElement : public CardTile {
public:
    void Load(Collectible row);
    void LoadCardData(const CardData& cardProto);
    void LoadItemData(const ItemData& itemProto);

    void OnClicked() override;

    int CardLevel = 0;
    Handle<Object> m_RedDot;  ///< Optional.

private:
    void ShowRedDot(std::string state);

    std::string mRedDotState;
};

}  // namespace wm
