/*
 * Indexes the products by name and delivers paid packs through a queue. OnPaySuccess appends a
 * pack, holds the player's save page and schedules one UnlockOldestPack for it; as the wait is the
 * same each time, packs are unlocked in the order they were paid for. OnQuit empties the queue
 * itself instead of waiting.
 */
#include "scenes/menu/packs/iap_mgr.h"

#include "engine/base/log.h"
#include "engine/core/reflection.h"
#include "foundation/data/static_data_mgr.h"
#include "foundation/events/event_mgr.h"
#include "foundation/save/paged_data_base.h"
#include "foundation/version_info.h"
#include "profile/global_data.h"
#include "scenes/menu/packs/pack_contents.h"
#include "scenes/menu/packs/ui_card_pack_buy_result_page.h"

namespace wm {

WM_COMPONENT(IapMgr, Component);

bool IapMgr::SellsPacks() {
    return VersionInfo::CurChannel() == EChannel::AppStore_CN;
}

// The wait lets the start-up load the tables first.
void IapMgr::OnStart() {
    DelayCall(0.1f, [this] { IndexProducts(); });
}

void IapMgr::IndexProducts() {
    for (const auto& [id, product] : StaticDataMgr::Instance().IAPDataMap) {
        // The first product keeps a name that occurs twice. The map stores addresses, so the rows
        // of IAPDataMap must stay where they are.
        if (!mIapDataDic.emplace(product.RefName, &product).second) {
            Log::Error("IapMgr: two products have the RefName " + product.RefName);
        }
    }
}

const IAPData* IapMgr::GetIapData(const std::string& refName) {
    return mInstance && mInstance->mIapDataDic.contains(refName) ? mInstance->mIapDataDic[refName] : nullptr;
}

const IAPData* IapMgr::GetIapData(std::uint32_t iapID) {
    // Searches the table directly and so does not depend on IndexProducts having run.
    return mInstance ? StaticDataMgr::Instance().IAPDataMap.Find(iapID) : nullptr;
}

void IapMgr::OnPaySuccess(const IAPData* iapData) {
    if (!mInstance) return;
    if (!iapData) return Log::Error("IapMgr.OnPaySuccess: IapData does not exist");
    Log::Info("Purchase successful: " + iapData->RefName);
    if (iapData->IapType == EIapType::CardItemPack) {
        mInstance->mPendingPacks.push_back(iapData);
        PagedDataBase::HoldPage(PlayerData::DataPageName, true);
        mInstance->DelayCall(2, [] { mInstance->UnlockOldestPack(); });
        UICardPackBuyResultPage::Show(iapData);
    }
    EventMgr::FireEvent(kBuySuccess, iapData);
}

void IapMgr::UnlockOldestPack() {
    const IAPData& pack = *mPendingPacks.front();
    mPendingPacks.pop_front();
    // With two packs waiting, the first unlock leaves one in the queue and keeps the hold; the
    // second empties the queue and releases the page.
    PagedDataBase::HoldPage(PlayerData::DataPageName, !mPendingPacks.empty());
    for (const std::uint32_t id : ParsePackIds(pack.StringCardIDs)) GlobalData::PlayerData.UnlockGameCard(id);
    for (const std::uint32_t id : ParsePackIds(pack.StringItemIDs)) GlobalData::PlayerData.UnlockGameItem(id);
}

void IapMgr::OnQuit() {
    // A delayed call left over would reach front() on an empty queue.
    CancelDelayedCalls();
    while (!mPendingPacks.empty()) UnlockOldestPack();
}

}  // namespace wm
