#pragma once

#include <deque>
#include <map>
#include <string>

#include "engine/core/component.h"
#include "foundation/data/records.h"

namespace wm {

/// Knows the store's products by name, and hands over what has been paid for. It lives from the first scene on.
///
/// A pack's contents are unlocked two seconds after the payment, while it is being opened. Until then the player's
/// save page is held back, and quitting unlocks at once: what is on disk has either the diamonds or the cards.
class IapMgr : public Component {
public:
    /// Fired with the `const IAPData*`, before the contents are unlocked.
    static constexpr char kBuySuccess[] = "IapBuySuccess";

    /// Whether this edition sells card packs.
    static bool SellsPacks();

    /// Null for an unknown product, or without the manager.
    static const IAPData* GetIapData(const std::string& refName);
    static const IAPData* GetIapData(std::uint32_t iapID);

    static void OnPaySuccess(const IAPData* iapData);

protected:
    void OnCreate() override { mInstance = this; }
    void OnStart() override;
    void OnQuit() override;

private:
    void IndexProducts();
    void UnlockOldestPack();

    static inline Handle<IapMgr> mInstance;

    std::map<std::string, const IAPData*> mIapDataDic;
    std::deque<const IAPData*> mPendingPacks;
};

}  // namespace wm
