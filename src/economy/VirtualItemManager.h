#pragma once

#include "economy/PurchaseResultMsg.h"
#include "economy/VirtualItem.h"
#include "economy/VirtualItemCost.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"

#include <functional>
#include <string>
#include <vector>

namespace plyfold {

struct VirtualItemConfig;

// The one grant routine and the one payment routine. Every reward is a VirtualItem handed to
// the Part that owns its kind; every price is a VirtualItemCost paid in currency, animals, a
// watched advert (or an advert coupon) or a store purchase. Holds no saved state; the grant
// does not save (callers save when it must survive a crash). Main thread only.
class VirtualItemManager : public Singleton<VirtualItemManager> {
public:
    using ResultCallback = std::function<void(PurchaseResultMsg)>;

    // Raised after every Video price paid, by coupon or by a watched advert.
    engine::rx::Subject<engine::rx::Unit> OnRewardedVideoCostSubtracted;
    // Milliseconds a payment waits for its store purchase result.
    int iapTimeout = 30000;

    // Currency and Animal prices by the wallet and the roster; every other kind counts as affordable.
    bool IsCostAffordable(const VirtualItemCost& cost);
    // Pays the price (without testing affordability) and reports the outcome to the callback; the
    // task's result is true exactly for Succeeded. Free, Currency and Animal prices are paid
    // before the call returns. A failing callback is logged and changes nothing.
    engine::Task<bool> SubtractCost(VirtualItemCost cost, ResultCallback rewardAction = {});

    // The items a reward record stands for, bundles expanded (for showing rewards before granting).
    std::vector<VirtualItem> GetVirtualItems(const std::string& itemConfigId);
    std::vector<VirtualItem> GetVirtualItems(const VirtualItemConfig* itemConfig);
    // Grants every item in order and returns what was granted, each carrying the source of the
    // input item it came from. An item that could not be granted (an animal kind at its maximum)
    // is missing from the result.
    std::vector<VirtualItem> UseVirtualItems(const std::vector<VirtualItem>& virtualItems);
    // What an item is worth: tokens in coins or hearts at the current income, others their quantity.
    engine::BigInteger GetVirtualItemValue(const VirtualItem& virtualItem);
    // One item per kind with the quantities summed, bundles expanded, in first-seen order.
    std::vector<VirtualItem> MergeVirtualItems(const std::vector<VirtualItem>& items);

private:
    std::vector<VirtualItem> GrantOne(const VirtualItem& item);
    std::vector<VirtualItem> BundleItems(const VirtualItem& bundle);
    engine::Task<PurchaseResultMsg> PayWithVideo(std::string placementId);
    engine::Task<PurchaseResultMsg> PayInStore(std::string productId);
    static void Report(const ResultCallback& rewardAction, PurchaseResultMsg msg);
};

}  // namespace plyfold
