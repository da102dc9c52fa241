/*
 * Draws a deck cover from the deck it was given and passes button presses on to its owner. Load
 * stores the deck and the three callbacks and then calls Reload, which can be called again by
 * itself when the deck has changed. A null deck turns the cover into the one that adds a deck.
 */
#include "scenes/menu/decks/ui_card_group_cover.h"

#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "foundation/text/string_mgr.h"

namespace wm {

WM_COMPONENT(UICardGroupCover, Component, m_CardDeckName, m_FrameImage, m_FrameSprite_InUse, m_FrameSprite_Normal,
             m_FrameSprite_Create, m_DecoImage, m_DecoSprite_InUse, m_DecoSprite_Normal, m_DecoSprite_Create, m_UseBtn,
             m_EditBtn, m_AddDeckBtn, m_InUseIcon, OnSelectBtn, OnEditBtn, OnAddNewBtn);

void UICardGroupCover::Load(CardGroupPtr cardGroupData, OnClickButtonCallback onClickSelectBtn,
                            OnClickButtonCallback onClickEditBtn, OnClickButtonCallback onClickAddBtn) {
    CardGroupData = std::move(cardGroupData);
    m_OnClickSelectBtnCallback = std::move(onClickSelectBtn);
    m_OnClickEditBtnCallback = std::move(onClickEditBtn);
    m_OnClickAddDeckBtnCallback = std::move(onClickAddBtn);
    Reload();
}

void UICardGroupCover::Reload() {
    const bool isDeck = CardGroupData != nullptr;
    const bool inUse = isDeck && CardGroupData->IsCurrent;
    m_CardDeckName->m_Text = isDeck ? CardGroupData->Name : StringMgr::Get("ui_cardgroup_空卡组名称");
    m_EditBtn->SetActive(isDeck);
    m_AddDeckBtn->SetActive(!isDeck);
    // The use button and the in-use icon exclude each other, and without a deck neither is shown.
    m_UseBtn->SetActive(isDeck && !inUse);
    m_InUseIcon->SetActive(inUse);
    if (isDeck) {
        m_FrameImage->m_Sprite = inUse ? m_FrameSprite_InUse : m_FrameSprite_Normal;
        m_DecoImage->m_Sprite = inUse ? m_DecoSprite_InUse : m_DecoSprite_Normal;
    } else {
        m_FrameImage->m_Sprite = m_FrameSprite_Create;
        m_DecoImage->m_Sprite = m_DecoSprite_Create;
    }
}

void UICardGroupCover::Report(const OnClickButtonCallback& callback) {
    // The local copy keeps the function alive if the callback calls Load on this cover, which
    // overwrites the members. An empty callback is skipped.
    if (const OnClickButtonCallback copy = callback) copy(*this);
}

}  // namespace wm
