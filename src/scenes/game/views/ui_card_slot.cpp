/*
 * Holds one card view as a sibling and moves it along the row. A slide or a change of the
 * highlight is only requested by the setters; `OnFrame` carries it out step by step. `Show` skips
 * the slide and puts the view straight onto the slot.
 */
#include "scenes/game/views/ui_card_slot.h"

#include "engine/core/reflection.h"

namespace wm {

WM_COMPONENT(UICardSlot, Component, Index, m_Position, m_HighLightObj);

void UICardSlot::OnCreate() {
    if (!m_HighLightObj) return;
    SetActive(m_HighLightObj, false);
    m_HighLightObj->m_Color.a = 0;
}

void UICardSlot::OnFrame() {
    if (Card) SlideCard();
    if (m_HighLightObj) FadeHighlight();
}

void UICardSlot::Show(CardPtr card, const UICard& prefab, const std::string& viewName) {
    if (!card) return DeleteCard();
    if (!Card) {
        Card = &Clone(prefab, GetObject().Parent());
        Card->GetObject().SetName(viewName);
        Card->GetObject().SetLocalScale(1);
    }
    SetActive(Card, true);
    Card->Load(std::move(card));
    ResetCardPositon();
}

void UICardSlot::DeleteCard() {
    if (Card) Card->GetObject().Destroy();
    Card = nullptr;
}

void UICardSlot::HighLight(bool isHighLight) {
    mHighlighted = isHighLight;
    if (isHighLight) SetActive(m_HighLightObj, true);
}

void UICardSlot::ResetCardPositon() {
    if (Card) Card->GetObject().SetLocalPosition(GetObject().LocalPosition());
    // Without this the next frame would slide the view off to an older destination.
    SetCardXPositionDelta(0);
}

void UICardSlot::SetCardXPositionDelta(float xDelta) {
    mCardDestXPosition = GetObject().LocalPosition().x + xDelta;
}

void UICardSlot::SetCardXMoveFromTo(float xDeltaFrom, float xDeltaTo) {
    if (Card) Card->GetObject().SetLocalPosition(Card->GetObject().LocalPosition() + Vec3(xDeltaFrom, 0, 0));
    SetCardXPositionDelta(xDeltaTo);
}

void UICardSlot::SlideCard() {
    constexpr float kSpeed = 20;
    constexpr float kSnapDistance = 0.1f;
    Vec3 position = Card->GetObject().LocalPosition();
    const float way = mCardDestXPosition - position.x;
    if (way == 0) return;
    const float step = kSpeed * Time::Delta();
    // In a frame of 0.02 s the step is 0.4, so a way of 0.3 is finished at once; the view cannot
    // swing past its destination and back.
    const bool arrives = std::abs(way) <= std::max(step, kSnapDistance);
    position.x = arrives ? mCardDestXPosition : position.x + std::copysign(step, way);
    Card->GetObject().SetLocalPosition(position);
}

void UICardSlot::FadeHighlight() {
    float& alpha = m_HighLightObj->m_Color.a;
    // The object is switched off only in a frame after the light has faded out. Fading in takes
    // about 0.33 s, fading out 0.2 s.
    if (!mHighlighted && alpha <= 0) return SetActive(m_HighLightObj, false);
    alpha = Clamp01(alpha + (mHighlighted ? 3.0f : -5.0f) * Time::Delta());
}

}  // namespace wm
