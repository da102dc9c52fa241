#pragma once

#include <functional>

#include "engine/canvas/pointer_events.h"
#include "scenes/menu/tiles/collectible.h"

namespace wm {

class Image;
class Label;

/// A card or a food in a grid. A tap clicks it, holding it shows its tip, and dragging it scrolls the grid. A tile
/// that is hidden or given another row while it is pressed forgets the press.
class CardTile : public Component, public IPointerHandler, public IDragHandler {
public:
    using ClickCallback = std::function<void(CardTile&)>;
    using HoldCallback = std::function<void(CardTile&, bool isHolding)>;

    /// What it shows; an Error before the first load.
    Collectible Row() const;
    void SetGray(bool gray);

    void SetOnClickCallback(ClickCallback callback) { mOnClickCallback = std::move(callback); }
    void SetOnHoldCallback(HoldCallback callback) { mOnHoldCallback = std::move(callback); }
    virtual void OnClicked();
    /// The hold callback of every grid: the tip stands over the tile for as long as it is held.
    static void OnHoldElement(CardTile& tile, bool isHolding);

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override { PassOn(&IDragHandler::OnDrag, event); }
    void OnEndDrag(const PointerEvent& event) override { PassOn(&IDragHandler::OnEndDrag, event); }

    const CardData* CardProto = nullptr;
    const ItemData* ItemProto = nullptr;

    Handle<Image> m_FrameImage;
    Handle<Image> m_Image;
    Handle<Image> m_StageImage;
    Handle<Label> m_NameText;
    Handle<Object> m_AtkObj;
    Handle<Label> m_AttackText;
    Handle<Object> m_HpObj;
    Handle<Label> m_HpText;

protected:
    void OnDisable() override { EndPress(); }

    /// Also names the object after the row's picture ("Tile_owl"), for guides and scripts to find.
    void Draw(Collectible row, bool gray);

private:
    void SetHolding(bool holding);
    void EndPress();
    void PassOn(void (IDragHandler::*step)(const PointerEvent&), const PointerEvent& event) const;

    ClickCallback mOnClickCallback;
    HoldCallback mOnHoldCallback;
    Job mPress;  ///< Runs from the press until it is released or has become a hold.
    bool mIsHolding = false;
    bool mIsScrolling = false;  ///< The press has moved the grid, and so cannot become a hold.
};

}  // namespace wm
