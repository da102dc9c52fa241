/*
 * Draws one card or food as a tile, grey when the player's data does not have it, and keeps the
 * name of its red dot's state so that a click can clear it.
 */
#include "scenes/menu/book/ui_card_book_element.h"

#include "engine/core/reflection.h"
#include "profile/global_data.h"
#include "ui/red_dots/ui_red_dot_mgr.h"

namespace wm {

WM_COMPONENT(UICardBookElement, CardTile, m_RedDot);

void UICardBookElement::Load(Collectible row) {
    // The row must hold a card or an item, as the item is dereferenced whenever the card is null.
    row.card ? LoadCardData(*row.card) : LoadItemData(*row.item);
}

void UICardBookElement::LoadCardData(const CardData& cardProto) {
    CardLevel = GlobalData::PlayerData.GetCardLevel(cardProto.ID);
    // Level 0 stands for a card that the player does not own.
    Draw(cardProto, CardLevel == 0);
    ShowRedDot(UIRedDotMgr::CardState(cardProto.ID));
}

void UICardBookElement::LoadItemData(const ItemData& itemProto) {
    CardLevel = 0;
    Draw(itemProto, !GlobalData::PlayerData.HasItem(itemProto.ID));
    ShowRedDot(UIRedDotMgr::ItemState(itemProto.ID));
}

void UICardBookElement::ShowRedDot(std::string state) {
    mRedDotState = std::move(state);
    SetActive(m_RedDot, UIRedDotMgr::GetState(mRedDotState));
}

void UICardBookElement::OnClicked() {
    CardTile::OnClicked();
    // Clears the stored state as well as the dot on screen; otherwise the next Load would show it
    // again.
    UIRedDotMgr::SetState(mRedDotState, false);
    SetActive(m_RedDot, false);
}

}  // namespace wm
