/*
 * Draws a card or an item as a tile, asking for grey when the deck does not contain its id.
 */
#include "scenes/menu/decks/ui_card_group_element.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(UICardGroupElement, CardTile);

void UICardGroupElement::LoadCardData(const CardData& cardProto, const CardGroupData& deck) {
    Draw(cardProto, !deck.Cards.Contains(cardProto.ID));
}

void UICardGroupElement::LoadItemData(const ItemData& itemProto, const CardGroupData& deck) {
    Draw(itemProto, !deck.Items.Contains(itemProto.ID));
}

}  // namespace wm
