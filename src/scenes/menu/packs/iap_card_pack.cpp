/*
 * Fills one shelf entry from its product row and sells it for diamonds. OnStart finds the row by
 * name, and LoadUIInfo, which also runs on enabling and after a purchase, does nothing until there
 * is one. Buying takes the diamonds first and then hands the row to IapMgr::OnPaySuccess, whose
 * event comes back here through OnBuySuccess.
 */
#include "scenes/menu/packs/iap_card_pack.h"

#include "engine/base/format.h"
#include "engine/base/log.h"
#include "engine/canvas/image.h"
#include "engine/canvas/label.h"
#include "engine/core/reflection.h"
#include "foundation/events/event_mgr.h"
#include "foundation/save/paged_data_base.h"
#include "foundation/text/string_mgr.h"
#include "profile/global_data.h"
#include "scenes/menu/packs/iap_mgr.h"
#include "scenes/menu/packs/ui_card_pack_preview_dlg.h"
#include "ui/dialogs/info_tip.h"

namespace wm {

WM_COMPONENT(IapCardPack, Component, m_IapRefName, m_NameText, m_PriceText, m_FrameImage, m_FrameSprite_Normal,
             OnClickBuyBtn, OnCardPackClicked);

void IapCardPack::OnStart() {
    // Finds nothing until IapMgr has indexed its products, which it does 0.1 seconds after its own
    // start.
    IapData = IapMgr::GetIapData(m_IapRefName);
    if (!IapData) Log::Error("IapItem: IapData 不存在, refName = " + m_IapRefName);
    LoadUIInfo();
}

void IapCardPack::OnEnable() {
    EventMgr::AddEventHandler(IapMgr::kBuySuccess, {this, &IapCardPack::OnBuySuccess});
    LoadUIInfo();
}

void IapCardPack::OnDisable() {
    EventMgr::RemoveEventHandler(IapMgr::kBuySuccess, {this, &IapCardPack::OnBuySuccess});
}

void IapCardPack::OnBuySuccess(const std::any& product) {
    // The event is not tied to one entry, so the row's address tells whether this pack was bought.
    // The any_cast needs the exact pointer type that OnPaySuccess fires.
    if (std::any_cast<const IAPData*>(product) == IapData) LoadUIInfo();
}

void IapCardPack::LoadUIInfo() {
    if (!IapData) return;
    if (m_NameText) m_NameText->m_Text = StringMgr::Get(IapData->DisplayName);
    m_PriceText->m_Text = ToText(IapData->DiamondPrice);
    m_FrameImage->m_Sprite = m_FrameSprite_Normal;
}

void IapCardPack::OnClickBuyBtn() {
    if (!IapData || !IapMgr::SellsPacks()) return;
    PagedDataBase::Flush(PlayerData::DataPageName);  // What came before must not be held back with the purchase.
    if (GlobalData::PlayerData.ConsumeDiamond(IapData->DiamondPrice)) {
        IapMgr::OnPaySuccess(IapData);
    } else {
        InfoTip::AddSmall(StringMgr::Get("ui_钻石不足"));
    }
}

void IapCardPack::OnCardPackClicked() {
    UICardPackPreviewDlg::Show(IapData);
}

}  // namespace wm
