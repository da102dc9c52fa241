#pragma once

#include "scenes/game/views/ui_card.h"

namespace wm {

/// A place on the board for one card view, which is its sibling. It slides the view along the row, and can light up.
class UICardSlot : public Component {
public:
    bool IsEmpty() const { return !Card; }
    /// The card that its view shows; null when there is none.
    GameCard* CardData() const { return Card ? Card->CardData.get() : nullptr; }

    /// Shows the card on its view, first copied from `prefab` under that name if it has none; null removes the view.
    void Show(CardPtr card, const UICard& prefab, const std::string& viewName);
    void DeleteCard();

    void HighLight(bool isHighLight);
    /// At once.
    void ResetCardPositon();
    /// The view slides to that far from the slot.
    void SetCardXPositionDelta(float xDelta);
    /// The view jumps by `xDeltaFrom` from where it is, and then slides to `xDeltaTo` from the slot.
    void SetCardXMoveFromTo(float xDeltaFrom, float xDeltaTo);

    Handle<UICard> Card;
    int Index = 0;  ///< 0 is the front.

    ECardPosition m_Position = ECardPosition::None;
    Handle<SpriteRenderer> m_HighLightObj;  ///< May be absent.

protected:
    void OnCreate() override;
    void OnFrame() override;

private:
    void SlideCard();
    void FadeHighlight();

    float mCardDestXPosition = 0;
    bool mHighlighted = false;
};

}  // namespace wm
