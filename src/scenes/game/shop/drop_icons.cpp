/*
 * Colours the freeze and sell icons each frame and tells the drag code whether the pointer is over
 * one. Each icon looks at what is being dragged: something it takes leads to `Invite`, whose
 * answer goes into the static flags of the interactions; otherwise `Rest` dulls the icon and
 * watches for a tap.
 */
#include "scenes/game/shop/drop_icons.h"

#include "engine/core/reflection.h"
#include "engine/stage/camera.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"
#include "scenes/game/shop/ui_item_interaction.h"
#include "ui/dialogs/info_tip.h"

namespace wm {

WM_COMPONENT(DropIcon, Component, m_Text, m_HighlightColor, m_DisableColor);
WM_COMPONENT(UIShopFreezeIcon, DropIcon);
WM_COMPONENT(UIShopSellIcon, DropIcon);

void DropIcon::OnStart() {
    m_IconSpriteRenderer = GetObject().Get<SpriteRenderer>();
    m_IconSpriteRenderer->m_Color = m_DisableColor;
}

bool DropIcon::IsUnderPointer() const {
    return m_IconSpriteRenderer->Bounds().Contains(Vec2(Camera::Main().ScreenToWorld(H::PointerPosition())));
}

bool DropIcon::Invite(Color highlight) {
    const bool over = IsUnderPointer();
    m_IconSpriteRenderer->m_Color = over ? highlight : Color{};
    return over;
}

void DropIcon::Rest(std::string_view hint) {
    m_IconSpriteRenderer->m_Color = m_DisableColor;
    if (H::IsPointerDown() && IsUnderPointer() && !H::IsPointerOverUIObject()) InfoTip::AddMedium(StringMgr::Get(hint));
}

void UIShopFreezeIcon::OnFrame() {
    constexpr Color kYellow{1, 0.92156863f, 0.015686275f, 1};
    const GameCard* card = UICardInteraction::DraggedCardData();
    const UIItem* item = UIItemInteraction::IsDraging() ? UIItemInteraction::DragingItem() : nullptr;
    // A dragged team card fails this test, so the icon rests although a drag is under way.
    const bool takesCard = card && card->Position == ECardPosition::Shop;

    // The `&&` skips `Invite` and writes false when nothing suitable is dragged, which clears a
    // flag left by an earlier drag.
    UICardInteraction::IsOnFreezeButton = takesCard && Invite(m_HighlightColor);
    UIItemInteraction::IsOnFreezeButton = item && Invite(kYellow);
    if (!takesCard && !item) Rest("tip_点击冻结按钮提示");
    // An offer that is already frozen gets the unlock label. With nothing dragged the result is
    // false and the label offers the lock.
    const bool thaws = takesCard ? card->Freezed : item && item->ItemData->Freezed;
    m_Text->m_Text = StringMgr::Get(thaws ? "ui_解锁" : "ui_锁定");
}

void UIShopSellIcon::OnFrame() {
    const GameCard* card = UICardInteraction::DraggedCardData();
    const bool takesCard = card && card->Position == ECardPosition::Team1;

    UICardInteraction::IsOnSellButton = takesCard && Invite(m_HighlightColor);
    takesCard ? SetActive(m_Text, true) : Rest("tip_点击出售按钮提示");
}

}  // namespace wm
