/*
 * Fills a dialog with one tile for each card or food of a pack. Show leads to Open, which grows
 * the panel and lays out the tiles; Hide runs Close, which deactivates the root after the
 * animation. The root's active flag is the open state, so Show does nothing until closing has
 * finished. Tiles stay in mElementList for the next pack.
 */
#include "scenes/menu/packs/ui_card_pack_preview_dlg.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "engine/core/tween.h"
#include "foundation/helpers/h_objects.h"
#include "foundation/text/string_mgr.h"
#include "scenes/menu/book/ui_card_book_element.h"
#include "scenes/menu/book/ui_card_info_dlg.h"
#include "scenes/menu/menu_motion.h"
#include "scenes/menu/packs/pack_contents.h"
#include "ui/screen/ui_ajust_for_screen.h"

namespace wm {
namespace {

constexpr float kMaskAlpha = 0.9f;

void OnClickElement(CardTile& tile) {
    UICardInfoDlg::Show(tile.Row());
}

}  // namespace

WM_COMPONENT(UICardPackPreviewDlg, Component, m_UIRoot, m_Panel, m_BlackMask, m_TitleText, m_DescText,
             m_ContentRootRectTrans, m_ElementPrefab, OnCloseBtnClick);

void UICardPackPreviewDlg::OnStart() {
    H::CheckUIAdapt(*m_Panel);
    // Read before the first Open sets the scale to 0, because each opening grows the panel back to
    // this value.
    mPanelInitScale = m_Panel->LocalScale();
    SetActive(m_ElementPrefab, false);
    m_UIRoot->SetActive(false);
}

void UICardPackPreviewDlg::Show(const IAPData* iapData) {
    if (mInstance && iapData && !mInstance->m_UIRoot->IsActiveSelf()) mInstance->Open(*iapData);
}

void UICardPackPreviewDlg::Hide() {
    if (!mInstance || !mInstance->m_UIRoot->IsActiveSelf()) return;
    mInstance->StopAllRoutines();
    mInstance->StartRoutine(mInstance->Close());
}

void UICardPackPreviewDlg::Open(const IAPData& pack) {
    m_UIRoot->SetActive(true);
    FadeMask(*m_BlackMask, 0, kMaskAlpha, 0.3f);
    Tween::StopAll(*m_Panel);
    m_Panel->SetLocalScale(0);
    Tween::Scale(*m_Panel, mPanelInitScale, 0.3f).Ease(EEase::OutBack);
    m_TitleText->m_Text = StringMgr::Get(pack.DisplayName);
    m_DescText->m_Text = StringMgr::Get(pack.Desc);
    LoadElements(pack);
}

Routine UICardPackPreviewDlg::Close() {
    FadeMask(*m_BlackMask, kMaskAlpha, 0, 0.3f);
    Tween::Scale(*m_Panel, 0, 0.3f).Ease(EEase::InBack);
    co_await Seconds(0.3f);
    m_UIRoot->SetActive(false);
}

void UICardPackPreviewDlg::LoadElements(const IAPData& pack) {
    // The pack shown before may have used more tiles than this one will.
    for (const UICardBookElement* tile : mElementList) SetActive(tile, false);
    const Collectibles rows = ReadIapDataCardAndItems(pack);
    for (int i = 0; i < Count(rows); ++i) GetAnElement(i).Load(rows[i]);

    // The content ends half a pitch below the last row's position. With a pitch of 110 and a last
    // row at -280, the height is 55 + 280 = 335. An empty pack is measured as index 0, never -1.
    const float lastRowY = CellPosition(std::max(Count(rows) - 1, 0)).y;
    LayoutRect& content = m_ContentRootRectTrans->EnsureLayout();
    content.SetSize({content.Size().x, Pitch().y / 2 - lastRowY});
}

UICardBookElement& UICardPackPreviewDlg::GetAnElement(int index) {
    // The list grows by one tile at a time, so new indices must be asked for in ascending order
    // without gaps, as LoadElements does.
    if (index == Count(mElementList)) {
        UICardBookElement& tile = Clone(*m_ElementPrefab, m_ElementPrefab->GetObject().Parent());
        tile.GetObject().EnsureLayout().SetAnchoredPosition(CellPosition(index));
        tile.SetOnClickCallback(OnClickElement);
        tile.SetOnHoldCallback(CardTile::OnHoldElement);
        mElementList.emplace_back(&tile);
    }
    UICardBookElement& tile = *At(mElementList, index);
    SetActive(&tile, true);
    return tile;
}

Vec2 UICardPackPreviewDlg::Pitch() const {
    return m_ElementPrefab->GetObject().EnsureLayout().Size() * 1.1f;
}

Vec2 UICardPackPreviewDlg::CellPosition(int index) const {
    const float firstRowY = m_ElementPrefab->GetObject().EnsureLayout().AnchoredPosition().y;
    return H::CalculateCenteredLayoutItemPos(index, ElementCountPerRow, Pitch().x, Pitch().y, firstRowY);
}

}  // namespace wm
