/*
 * Sets the scenery picture and, on loading and again in each frame, scales the whole object until
 * the picture fills the main camera's view.
 */
#include "scenes/game/battle/ui_battle_background.h"

#include "engine/core/reflection.h"
#include "engine/stage/camera.h"
#include "foundation/view/h_view.h"

namespace wm {

WM_COMPONENT(UIBattleBackground, Component, m_Background, m_MyTeamRoot, m_EnemyTeamRoot);

void UIBattleBackground::Load(const std::string& bgName) {
    m_Background->m_Sprite = H::GetResourceSprite(bgName, "SceneBg");
    m_Background->GetObject().SetLocalPosition(Vec3(0));
    Cover();
}

void UIBattleBackground::Cover() {
    const Rect picture = m_Background->LocalBounds();
    // Without a size there is nothing to divide by.
    if (picture.IsEmpty()) return;
    // The larger ratio serves both axes: a view of 16 by 9 over a picture of 10 by 10 needs 1.6
    // and 0.9, so 1.6 is used and the height overhangs.
    const Vec2 needed = Camera::Main().WorldRect().Size() / picture.Size();
    GetObject().SetLocalScale(Vec3(Vec2(std::max(needed.x, needed.y)), 1));
}

}  // namespace wm
