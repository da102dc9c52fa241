/*
 * Builds the list of all cards and foods from the static data each time the page is shown, and
 * hands it to the TileGrid, which calls back to fill a tile or to report a click. A click opens
 * the info dialog for the tile's row. An event lets other code have a single tile redrawn without
 * rebuilding the list.
 */
#include "scenes/menu/book/ui_card_book_page.h"

#include "engine/canvas/image.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/events/event_mgr.h"
#include "scenes/menu/book/ui_card_book_element.h"
#include "scenes/menu/book/ui_card_info_dlg.h"
#include "scenes/menu/tiles/card_face.h"

namespace wm {

WM_COMPONENT(UICardBookPage, TileGrid, m_StageFilterButtonImages, OnCloseBtn);

void UICardBookPage::OnStart() {
    TileGrid::OnStart();
    int stage = 1;
    for (const Handle<Image>& badge : m_StageFilterButtonImages) {
        // The badges must be listed in stage order, because the first gets stage 1, the second
        // stage 2, and so on.
        badge->m_Sprite = StageBadge(stage++);
        badge->SetNativeSize();
    }
    EventMgr::AddEventHandler(kElementChanged, {this, &UICardBookPage::OnElementChanged});
}

void UICardBookPage::OnDestroy() {
    EventMgr::RemoveEventHandler(kElementChanged, {this, &UICardBookPage::OnElementChanged});
}

void UICardBookPage::LoadElements() {
    Collectibles rows;
    for (const auto& [id, card] : StaticDataMgr::Instance().CardDataMap) rows.emplace_back(card);
    for (const auto& [id, item] : StaticDataMgr::Instance().ItemDataMap) rows.emplace_back(item);
    // False sorts before true, so a card of stage 2, (false, 2), comes before a food of stage 1,
    // (true, 1). The stable sort keeps the maps' order within a stage.
    std::ranges::stable_sort(rows, {}, [](Collectible row) { return std::pair(row.item != nullptr, row.Stage()); });
    ShowList(std::move(rows));
    m_ScrollView->SetVerticalPosition(1);
}

void UICardBookPage::FillTile(CardTile& tile, Collectible row) {
    // The grid's tiles must be UICardBookElement objects; the cast throws std::bad_cast for any
    // other kind.
    dynamic_cast<UICardBookElement&>(tile).Load(row);
}

void UICardBookPage::OnClickElement(CardTile& tile) {
    UICardInfoDlg::Show(tile.Row());
}

void UICardBookPage::OnElementChanged(const std::any& row) {
    // The type must match exactly: an event with a non-const `CardData*` is ignored. The pointer
    // inside must not be null.
    if (const auto* card = std::any_cast<const CardData*>(&row)) Reload(**card);
    if (const auto* item = std::any_cast<const ItemData*>(&row)) Reload(**item);
}

}  // namespace wm
