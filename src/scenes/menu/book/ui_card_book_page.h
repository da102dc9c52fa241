#pragma once

#include <any>

#include "scenes/menu/tiles/tile_grid.h"

namespace wm {

/// The collection: every card and then every food, by stage. What the player lacks is grey.
class UICardBookPage : public TileGrid {
public:
    /// Fire it with a `const CardData*` or a `const ItemData*` to have that tile drawn again.
    static constexpr char kElementChanged[] = "CardBookElementChanged";

    UICardBookPage() : TileGrid(5, {1.2f, 1.15f}) {}

    void LoadElements() override;
    void OnShow() { LoadElements(); }
    void OnHide() { ShowList({}); }
    void OnCloseBtn() { OnHide(); }

    std::vector<Handle<Image>> m_StageFilterButtonImages;

protected:
    void OnStart() override;
    void OnDestroy() override;
    void FillTile(CardTile& tile, Collectible row) override;
    void OnClickElement(CardTile& tile) override;

private:
    void OnElementChanged(const std::any& row);
};

}  // namespace wm
