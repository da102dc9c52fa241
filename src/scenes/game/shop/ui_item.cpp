/*
 * Shows one food of the shop and keeps its view on its slot. A slot clones the view when it is
 * first given an item, has it load the item's row, pictures and price, and moves it onto itself;
 * later items reuse that view.
 */
#include "scenes/game/shop/ui_item.h"

#include "engine/base/format.h"
#include "engine/core/reflection.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/text/string_mgr.h"
#include "foundation/view/h_view.h"

namespace wm {

WM_COMPONENT(UIItem, Component, m_ItemImage, m_StageImage, m_FreezedMask, m_OfferFace, m_Animation);
WM_COMPONENT(UIItemSlot, Component);

void UIItem::Load(ItemPtr itemData) {
    ItemData = std::move(itemData);
    // Qualified, because the member `ItemData` hides the type of that name inside the class.
    const wm::ItemData* row = StaticDataMgr::Instance().ItemDataMap.Find(ItemData->ProtoID());
    if (!row) return Log::Error(Concat("物品数据不存在：", ItemData->ProtoID()));
    ItemProto = row;
    m_ItemImage->m_Sprite = H::GetResourceSprite(row->ImageName, "Items");
    SetActive(m_StageImage, true);
    m_StageImage->m_Sprite = StageSprite(row->Stage);
    m_FreezedMask->SetActive(ItemData->Freezed);
    m_OfferFace->Show(row->Stage, StringMgr::Get(row->Name), Price());
}

UITip::QueuedTip UIItem::Tip() const {
    return {.MainImage = m_ItemImage->m_Sprite,
            .Title = StringMgr::Get(ItemData->Proto->Name),
            .Text = UITip::GetItemDescription(ItemProto),
            .Stage = ItemData->Stage(),
            .CardPositon = GetObject().Position()};
}

void UIItemSlot::Show(ItemPtr item, const UIItem& prefab) {
    if (!item) {
        if (Item) Item->GetObject().Destroy();
        Item = nullptr;
        return;
    }
    // Cloned under the slot's own parent, so that the slot's local position can be copied to it as
    // it is.
    if (!Item) Item = &Clone(prefab, GetObject().Parent());
    SetActive(Item, true);
    Item->Load(std::move(item));
    ResetCardPositon();
}

void UIItemSlot::ResetCardPositon() {
    if (Item) Item->GetObject().SetLocalPosition(GetObject().LocalPosition());
}

}  // namespace wm
