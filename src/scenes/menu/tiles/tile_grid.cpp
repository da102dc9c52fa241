/*
 * Shows a filtered list in a scrolled grid while giving tiles only to rows near the view. ShowList
 * sets up the slots, one per listed row, and fills the first ones; OnPageScrolled then pools tiles
 * that have moved away and loads those that come near. A click on a filter button changes the
 * stage bits and calls the subclass's LoadElements to list anew. Subclasses also decide how a tile
 * is filled and what a click on it does.
 */
#include "scenes/menu/tiles/tile_grid.h"

#include "engine/base/error.h"
#include "engine/canvas/button.h"
#include "engine/canvas/scroll_view.h"
#include "engine/core/reflection.h"
#include "foundation/helpers/h_objects.h"

namespace wm {

WM_COMPONENT(TileGrid, Component, m_ScrollView, m_ContentRoot, m_ElementPrefab, m_StageFilterButtons,
             m_StageBtnEnabledSprite, m_StageBtnDisabledSprite, OnPageScrolled, OnClickStageFilterButton);

void TileGrid::OnStart() {
    SetActive(m_ElementPrefab, false);
    ShowFilter();
}

void TileGrid::ShowList(Collectibles rows) {
    // Stage 3 is tested against bit 2. A stage outside 1 to 6 has no bit, so its row is dropped.
    std::erase_if(rows, [this](Collectible row) {
        return !row.IsListed() || !InRange(mStageFilterStates, row.Stage() - 1) || !mStageFilterStates[row.Stage() - 1];
    });
    // The old slots must be emptied into the pool before assign overwrites them, or their tiles
    // could not be reused.
    for (int i = 0; i < Count(mElementSlots); ++i) PoolElement(i);
    mElementSlots.assign(rows.size(), nullptr);
    mCurShowingElementProtoList = std::move(rows);

    // One row more than a page is loaded at once: with 6 tiles per row, up to 24.
    const int firstPage = std::min(Count(mElementSlots), ElementCountPerRow * (RowCountPerPage + 1));
    for (int i = 0; i < firstPage; ++i) LoadElement(i);
    LayoutRect& content = m_ContentRoot->EnsureLayout();
    content.SetSize({content.Size().x, Pitch().y * static_cast<float>(RowCount())});
}

void TileGrid::Reload(Collectible row) {
    for (int i = 0; i < Count(mElementSlots); ++i) {
        if (mCurShowingElementProtoList[i] == row) LoadElement(i);
    }
}

void TileGrid::OnPageScrolled(Vec2 value) {
    // ShowList has already loaded every row of so short a list.
    if (RowCount() <= RowCountPerPage) return;
    // A value of 1 is the top of the list. With 10 rows and a value of 0.5, 0.5 * 7 = 3.5 gives
    // top row 3, and rows 2 to 7 count as near.
    const int top = static_cast<int>(Clamp01(1 - value.y) * static_cast<float>(RowCount() - RowCountPerPage));
    const auto isNear = [&](int index) {
        const int row = index / ElementCountPerRow;
        return row >= top - 1 && row <= top + RowCountPerPage + 1;
    };
    // Pooling comes first, so that a long jump makes no new tiles.
    for (int i = 0; i < Count(mElementSlots); ++i) {
        if (!isNear(i)) PoolElement(i);
    }
    for (int i = 0; i < Count(mElementSlots); ++i) {
        if (isNear(i) && !mElementSlots[i]) LoadElement(i);
    }
}

void TileGrid::OnClickStageFilterButton(int index) {
    if (!InRange(mStageFilterStates, index) || !InRange(m_StageFilterButtons, index)) return;
    // The bits are either all set or just one, so a set bit while not all are set means that this
    // stage is shown alone.
    if (mStageFilterStates[index] && !mStageFilterStates.all()) {
        mStageFilterStates.set();
    } else {
        mStageFilterStates.reset().set(index);
    }
    ShowFilter();
    LoadElements();
}

void TileGrid::ShowFilter() {
    for (int i = 0; i < std::min(Count(m_StageFilterButtons), kStageCount); ++i) {
        m_StageFilterButtons[i]->GetObject().GetOrAdd<Image>().m_Sprite =
            mStageFilterStates[i] ? m_StageBtnEnabledSprite : m_StageBtnDisabledSprite;
    }
}

int TileGrid::RowCount() const {
    // Rounds up, so that a partly filled last row counts: 13 tiles at 6 per row make 3 rows.
    return (Count(mElementSlots) + ElementCountPerRow - 1) / ElementCountPerRow;
}

Vec2 TileGrid::Pitch() const {
    return m_ElementPrefab->GetObject().EnsureLayout().Size() * mSpacing;
}

void TileGrid::LoadElement(int index) {
    Handle<CardTile>& tile = mElementSlots[index];
    // A slot that already has a tile keeps it, which lets Reload redraw a row in place.
    if (!tile) tile = &TakeTile();
    SetActive(tile, true);
    FillTile(*tile, mCurShowingElementProtoList[index]);
    const Vec2 origin = m_ElementPrefab->GetObject().EnsureLayout().AnchoredPosition();
    const Vec2 cell = H::CalculateCenteredLayoutItemPos(index, ElementCountPerRow, Pitch().x, Pitch().y, 0);
    tile->GetObject().EnsureLayout().SetAnchoredPosition(origin + cell);
}

void TileGrid::PoolElement(int index) {
    const Handle<CardTile> tile = std::exchange(mElementSlots[index], nullptr);
    if (!tile) return;
    SetActive(tile, false);
    mElementPool.push_back(tile);
}

CardTile& TileGrid::TakeTile() {
    if (!mElementPool.empty()) {
        CardTile& pooled = *mElementPool.front();
        mElementPool.pop_front();
        return pooled;
    }
    CardTile& tile = Clone(*m_ElementPrefab, m_ContentRoot);
    // Set only on creation; a pooled tile keeps its callbacks, which read the row it shows at that
    // moment.
    tile.SetOnClickCallback([this](CardTile& clicked) { OnClickElement(clicked); });
    tile.SetOnHoldCallback(CardTile::OnHoldElement);
    return tile;
}

}  // namespace wm
