#pragma once

#include <bitset>
#include <deque>
#include <vector>

#include "engine/graphics/sprite.h"
#include "scenes/menu/tiles/card_tile.h"

namespace wm {

class Button;
class ScrollView;

/// A scrolled grid of cards and foods with a filter by stage: what the card book and the deck editor share. Only the
/// rows around those in view hold tiles; the others' tiles wait in a pool. The view may be up to four rows high.
class TileGrid : public Component {
public:
    static constexpr int kStageCount = 6;
    static constexpr int RowCountPerPage = 3;

    /// Lists the rows anew.
    virtual void LoadElements() = 0;

    void OnPageScrolled(Vec2 value);
    /// Shows that stage alone or, if it is alone already, all of them. Stage 1 has the index 0.
    void OnClickStageFilterButton(int index);

    Handle<ScrollView> m_ScrollView;
    Handle<Object> m_ContentRoot;
    Handle<CardTile> m_ElementPrefab;  ///< Inactive; its size and place are those of the first row's middle.
    std::vector<Handle<Button>> m_StageFilterButtons;
    Asset<Sprite> m_StageBtnEnabledSprite;
    Asset<Sprite> m_StageBtnDisabledSprite;

protected:
    /// `spacing` is the distance from tile to tile, in tile sizes.
    TileGrid(int elementCountPerRow, Vec2 spacing) : ElementCountPerRow(elementCountPerRow), mSpacing(spacing) {}

    void OnStart() override;

    virtual void FillTile(CardTile& tile, Collectible row) = 0;
    virtual void OnClickElement(CardTile& tile) = 0;

    /// Shows those of the rows that can be collected and pass the filter, in their order.
    void ShowList(Collectibles rows);
    /// Draws the row again, if it is in the list.
    void Reload(Collectible row);

private:
    int RowCount() const;
    Vec2 Pitch() const;
    void LoadElement(int index);
    void PoolElement(int index);
    CardTile& TakeTile();
    void ShowFilter();

    const int ElementCountPerRow;
    const Vec2 mSpacing;
    Collectibles mCurShowingElementProtoList;
    std::vector<Handle<CardTile>> mElementSlots;  ///< The tile of each of the list's rows, or none.
    std::deque<Handle<CardTile>> mElementPool;
    std::bitset<kStageCount> mStageFilterStates = ~0U;
};

}  // namespace wm
