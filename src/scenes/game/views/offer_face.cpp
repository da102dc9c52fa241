/*
 * Dresses an offer with its frame, name and price, and finds the badge picture of a stage.
 */
#include "scenes/game/views/offer_face.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/view/h_view.h"

namespace wm {

WM_COMPONENT(OfferFace, Component, m_Frame, m_StageFrames, m_Name, m_Price);

Asset<Sprite> StageSprite(int stage) {
    // Stage 3 asks for the picture "03".
    return H::GetResourceSprite(Concat("0", stage), "Stage");
}

void OfferFace::Show(int stage, const std::string& name, int price) {
    // Stages count from 1 and the list from 0, so stage 3 takes entry 2.
    if (InRange(m_StageFrames, stage - 1)) m_Frame->m_Sprite = At(m_StageFrames, stage - 1);
    m_Name->m_Text = name;
    m_Price->m_Text = ToText(price);
}

}  // namespace wm
