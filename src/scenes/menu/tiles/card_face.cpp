/*
 * Draws a card or a food into image and label pieces owned by the caller, and offers the stage
 * badge and greying separately. Foods share one frame and have no attack or health.
 */
#include "scenes/menu/tiles/card_face.h"

#include "engine/base/format.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "foundation/view/h_view.h"

namespace wm {

void CardFace::Draw(Collectible row) const {
    const CardData* card = row.card;
    frame.m_Sprite = H::GetResourceSprite(card ? Concat("card_", card->Stage) : "card_food", "UI");
    stage.m_Sprite = StageBadge(row.Stage());

    picture.m_Sprite =
        card ? H::GetResourceSprite(card->ImageName, "Cards") : H::GetResourceSprite(row.item->ImageName, "Items");
    picture.SetNativeSize();
    // Animals face left, as they do in the player's team.
    Vec3 scale = picture.GetObject().LocalScale();
    // Sets the sign instead of multiplying by it, so drawing a reused tile again does not flip it
    // back: for a card, 0.8 and -0.8 both become -0.8.
    scale.x = std::copysign(scale.x, card ? -1.0f : 1.0f);
    picture.GetObject().SetLocalScale(scale);

    attack.SetActive(card != nullptr);
    health.SetActive(card != nullptr);
    if (!card) return;
    attackText.m_Text = ToText(card->Atk);
    healthText.m_Text = ToText(card->Hp);
}

Asset<Sprite> StageBadge(int stage) {
    return H::GetResourceSprite(Concat("0", stage), "Stage");
}

void SetImagesGray(Object& root, bool gray) {
    for (Image* image : root.GetAllInChildren<Image>(ESearch::IncludeInactive)) image->m_Grey = gray;
}

}  // namespace wm
