/*
 * Pays prices and grants rewards by handing each kind to the manager that owns it. A payment runs
 * through SubtractCost, which waits for the advert or the store where needed and reports one
 * result before its task ends. A grant runs through UseVirtualItems and GrantOne, which call each
 * other for bundles, so nested bundles unfold depth first into one flat list. GetVirtualItems and
 * MergeVirtualItems unfold bundles as well, but only to describe rewards; they grant nothing.
 */
#include "economy/VirtualItemManager.h"

#include "animals/PlyfoldAnimalManager.h"
#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyManager.h"
#include "economy/EventMissionManager.h"
#include "economy/GachaManager.h"
#include "economy/IAPManager.h"
#include "economy/PlyfoldBuff.h"
#include "economy/PlyfoldWorld.h"
#include "economy/StatisticsManager.h"
#include "economy/Timer.h"
#include "engine/core/Log.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/ActionExtensions.h"
#include "foundation/EnumExtensions.h"
#include "modes/DecoManager.h"
#include "painting/PlyfoldPaintToolDataManager.h"
#include "services/VideoRewardManager.h"
#include "ui/ViewManager.h"

#include <cfloat>
#include <optional>
#include <unordered_map>

namespace plyfold {

using engine::BigInteger;

namespace {

constexpr const char* kBundleContainsNothing = "Bundle contains nothing";
constexpr const char* kTypeNotImplemented = "Virtual item type not implemented";

PurchaseResultMsg ToPurchaseResult(VideoRewardManager::VideoRewardResult result) {
    using R = VideoRewardManager::VideoRewardResult;
    switch (result) {
        case R::AlreadyPlaying:
            return PurchaseResultMsg::ExistingPurchasePending;
        case R::Success:
            return PurchaseResultMsg::Succeeded;
        case R::FailToPreload:
            return PurchaseResultMsg::AdFailToPreload;
        case R::FailToStart:
            return PurchaseResultMsg::AdFailToStart;
        case R::FailToConfirmReward:
            return PurchaseResultMsg::AdFailToConfirmReward;
        case R::NoInternetConnection:
            return PurchaseResultMsg::NoInternetConnection;
        case R::UserDeclined:
            return PurchaseResultMsg::UserCancelled;
        case R::Timeout:
            return PurchaseResultMsg::AdTimeOut;
    }
    // With no default label above, compilers that check enum switches can point out a result that
    // is not mapped; at run time such a value ends here.
    return PurchaseResultMsg::Unknown;
}

// A buff of the reward's duration in seconds; without a positive duration one that never ends.
std::shared_ptr<Timer> BuffTimer(const BigInteger& seconds) {
    if (seconds.Sign() <= 0) return std::make_shared<Timer>(FLT_MAX, -1);
    // The limit is tested before the cast, because converting a double beyond float's range is
    // undefined. A quantity of 3600 gives 3600 seconds, one of 1e40 gives FLT_MAX.
    const double duration = seconds.ToDouble();
    return std::make_shared<Timer>(duration >= FLT_MAX ? FLT_MAX : static_cast<float>(duration));
}

}  // namespace

bool VirtualItemManager::IsCostAffordable(const VirtualItemCost& cost) {
    // With both flags set, the wallet and the roster must both agree.
    if (cost.Has(VirtualItemCostType::Currency) && !CurrencyManager::Instance()->IsCostAffordable(cost.currencyCost))
        return false;
    if (cost.Has(VirtualItemCostType::Animal)) return PlyfoldAnimalManager::Instance()->IsCostAffordable(cost.animalMergeCost);
    return true;
}

// Being static, it needs no live manager, which SubtractCost relies on after waiting for an advert
// or the store.
void VirtualItemManager::Report(const ResultCallback& rewardAction, PurchaseResultMsg msg) {
    ActionExtensions::SafeInvoke(rewardAction, msg);
}

// Both parameters are taken by value: the coroutine keeps its own copies, which a Video or IAP
// price still reads after the caller's objects may be gone.
engine::Task<bool> VirtualItemManager::SubtractCost(VirtualItemCost cost, ResultCallback rewardAction) {
    if (cost.virtualItemCostType == VirtualItemCostType::Free) {
        Report(rewardAction, PurchaseResultMsg::Succeeded);
        co_return true;
    }
    if (cost.Has(VirtualItemCostType::Currency)) {
        // The price is taken before the report, so a callback that reads the wallet already sees
        // the new balance.
        CurrencyManager::Instance()->SubtractCost(cost.currencyCost);
        Report(rewardAction, PurchaseResultMsg::Succeeded);
        co_return true;
    }
    if (cost.Has(VirtualItemCostType::Animal)) {
        PlyfoldAnimalManager::Instance()->SubtractMergeCost(cost.animalMergeCost);
        Report(rewardAction, PurchaseResultMsg::Succeeded);
        co_return true;
    }
    if (cost.Has(VirtualItemCostType::Video)) {
        // The manager may go with its scene while the advert plays; the payment still reports.
        engine::Ref<VirtualItemManager> self(this);
        engine::Task<PurchaseResultMsg> video = PayWithVideo(cost.metadataId);
        const PurchaseResultMsg msg = co_await video;
        Report(rewardAction, msg);
        if (msg != PurchaseResultMsg::Succeeded) co_return false;
        // The Ref is read after the wait and the callback, since the manager may have gone during
        // either. Subscribers run last, after the payer's own callback.
        if (VirtualItemManager* manager = self.get())
            ActionExtensions::SafeInvoke([manager] { manager->OnRewardedVideoCostSubtracted.OnNext(engine::rx::Unit{}); });
        co_return true;
    }
    if (cost.Has(VirtualItemCostType::IAP)) {
        engine::Task<PurchaseResultMsg> store = PayInStore(cost.metadataId);
        const PurchaseResultMsg msg = co_await store;
        Report(rewardAction, msg);
        co_return msg == PurchaseResultMsg::Succeeded;
    }
    // Reached by a price that is not Free and carries none of the four flags; nothing has been
    // taken.
    Report(rewardAction, PurchaseResultMsg::Unknown);
    co_return false;
}

engine::Task<PurchaseResultMsg> VirtualItemManager::PayWithVideo(std::string placementId) {
    CurrencyManager* wallet = CurrencyManager::Instance();
    const Currency coupon("ADCOUPON", BigInteger(1));
    // A held coupon is spent before the video manager is even looked up, so this payment needs no
    // advert and no wait: a balance of 3 coupons becomes 2.
    if (wallet->IsCostAffordable(coupon)) {
        wallet->SubtractCost(coupon);
        co_return PurchaseResultMsg::Succeeded;
    }
    VideoRewardManager* videos = VideoRewardManager::Instance();
    if (!videos) co_return PurchaseResultMsg::AdFailToPreload;
    engine::Task<VideoRewardManager::FlowResult> flow =
        videos->StartRewardedVideoAdFlow(placementId, nullptr, false, true, std::string(), std::string(), nullptr);
    VideoRewardManager::FlowResult outcome = co_await flow;
    co_return ToPurchaseResult(outcome.first);
}

// Turns the store's answer or its silence into one result. The scheduler is given seconds, so
// iapTimeout is divided by 1000.0: 30000 gives 30.0, and 1500 gives 1.5 because the division is
// not an integer one.
engine::Task<PurchaseResultMsg> VirtualItemManager::PayInStore(std::string productId) {
    IAPManager* store = IAPManager::Instance();
    if (!store) co_return PurchaseResultMsg::IAPNotInitialized;

    using Answer = std::optional<IAPManager::PurchaseResultArgs>;
    // Filled by whichever comes first, the store's result or the timer; TrySetResult makes the
    // later one a no-op. An empty Answer means the timer won, which keeps a timeout apart from a
    // refusal, since a refusal carries its own msg.
    engine::TaskCompletionSource<Answer> first;
    IAPManager::PurchaseRequest request = store->PurchaseItem(productId);
    engine::Task<IAPManager::PurchaseResultArgs> result = request.result;
    // Weakly: a result that never comes must not keep itself alive through its own callback.
    std::weak_ptr<engine::detail::TaskState<IAPManager::PurchaseResultArgs>> resultState = result.state();
    // If the lock fails, the callback does nothing and the wait ends by the timer.
    result.OnCompleted([first, resultState]() mutable {
        if (auto state = resultState.lock())
            first.TrySetResult(Answer(engine::Task<IAPManager::PurchaseResultArgs>(state).GetResult()));
    });
    // Real time: a store that does not answer must time out also while the game is paused.
    engine::TaskScheduler::Current().CallAfterRealtime(iapTimeout / 1000.0,
                                                       [first]() mutable { first.TrySetResult(Answer()); });
    engine::Task<Answer> answered = first.GetTask();
    const Answer answer = co_await answered;
    // The singleton is fetched again below because the pointer from before the wait may be out of
    // date by now.
    if (!answer) {
        // A late answer is not waited for.
        if (IAPManager* still = IAPManager::Instance()) still->ForgetRequest(request.requestId);
        co_return PurchaseResultMsg::ProductUnavailable;
    }
    co_return answer->msg;
}

// Goes one level deep: a listed bundle stays a Bundle item, and GrantOne unfolds it when
// UseVirtualItems reaches it. The items carry no source yet.
std::vector<VirtualItem> VirtualItemManager::BundleItems(const VirtualItem& bundle) {
    std::vector<VirtualItem> items;
    std::optional<VirtualItemBundleData> data = bundle.GetBundleData();
    if (!data || data->contents.empty()) {
        engine::Log::Error(kBundleContainsNothing);
        return items;
    }
    for (const std::string& id : data->contents)
        // A listed id the table lacks is logged by the lookup and left out.
        if (const VirtualItemConfig* config = GameConfigManager::Instance().virtualItemConfig[id])
            items.emplace_back(*config);
    return items;
}

// The result says what was received, which can differ in kind from the input: a TimeToken comes
// back as a Currency item, a bundle as its contents. EventMissionPass and PaintTool are handed
// over without adding to the result, so an empty list does not by itself mean that nothing
// happened.
std::vector<VirtualItem> VirtualItemManager::GrantOne(const VirtualItem& item) {
    std::vector<VirtualItem> granted;
    switch (item.type) {
        case VirtualItemType::Currency: {
            Currency currency(item.metadataString, item.quantity);
            CurrencyManager::Instance()->AddCurrency(currency);
            granted.emplace_back(currency);
            break;
        }
        case VirtualItemType::Gacha:
            granted = GachaManager::Instance()->OpenGachaAndSendItems(
                GameConfigManager::Instance().gachaConfig[item.metadataString]);
            break;
        case VirtualItemType::RandomRecipe: {
            // The currency key comes from the shop's save data, not from the item's metadata, so
            // the result names the recipe that was current at the grant.
            Currency currency(GameSaveManager::Instance().gameSave->shopData.randomRecipeId, item.quantity);
            CurrencyManager::Instance()->AddCurrency(currency);
            granted.emplace_back(currency);
            break;
        }
        case VirtualItemType::TimeToken:
        case VirtualItemType::HeartToken: {
            // The token becomes a fixed amount at this moment: a quantity of 600 at 5 coins per
            // second adds 3000 COIN, and later income does not change it.
            Currency currency(item.type == VirtualItemType::TimeToken ? "COIN" : "HEART", GetVirtualItemValue(item));
            CurrencyManager::Instance()->AddCurrency(currency);
            granted.emplace_back(currency);
            break;
        }
        case VirtualItemType::Effect: {
            // The quantity is a duration here, not a number of buffs; one item adds one buff.
            auto buff = std::make_shared<PlyfoldBuff>();
            buff->attributeEffectId = item.metadataString;
            buff->timer = BuffTimer(item.quantity);
            buff->source = item.sourceType;
            PlyfoldWorld::Instance()->AddBuff(buff);
            granted.push_back(item);
            break;
        }
        case VirtualItemType::Bundle: {
            std::vector<VirtualItem> contents = BundleItems(item);
            if (!contents.empty()) granted = UseVirtualItems(contents);
            break;
        }
        case VirtualItemType::Animal:
            ViewManager::Instance()->AddFlowStep("PurchaseAnimal", false);
            // A reward is given, not bought: no price, and a kind at its maximum is refused.
            if (PlyfoldAnimalManager::Instance()->GrantAnimal(item.metadataString)) granted.push_back(item);
            break;
        case VirtualItemType::Deco:
            DecoManager::Instance()->AddNewDecoToInventory(item.metadataString);
            granted.push_back(item);
            break;
        case VirtualItemType::EventMissionPass:
            EventMissionManager::Instance()->ActivateEventMissionPass(item.metadataString);
            break;
        // None passes silently, while a type without a case is logged below.
        case VirtualItemType::None:
            break;
        case VirtualItemType::PaintTool:
            PlyfoldPaintToolDataManager::Instance()->AddPaintTool(item.metadataString);
            break;
        default:
            engine::Log::Error(kTypeNotImplemented);
            break;
    }
    // Also runs over what a bundle returned. Those results first took the empty source of their
    // member items and now take the bundle's, so the outermost item's source wins at any depth.
    for (VirtualItem& result : granted) {
        result.sourceType = item.sourceType;
        result.sourceId = item.sourceId;
    }
    return granted;
}

std::vector<VirtualItem> VirtualItemManager::UseVirtualItems(const std::vector<VirtualItem>& virtualItems) {
    std::vector<VirtualItem> granted;
    for (const VirtualItem& item : virtualItems) {
        // Each item is granted in full, nested bundles included, before the next one starts, which
        // keeps the result in input order.
        std::vector<VirtualItem> one = GrantOne(item);
        granted.insert(granted.end(), std::make_move_iterator(one.begin()), std::make_move_iterator(one.end()));
    }
    return granted;
}

// An id without a record yields an empty list through the null check of the overload.
std::vector<VirtualItem> VirtualItemManager::GetVirtualItems(const std::string& itemConfigId) {
    return GetVirtualItems(GameConfigManager::Instance().virtualItemConfig[itemConfigId]);
}

// Calls itself through the ids, so no Bundle item is left in the result. A bundle of coin_100 and
// a second bundle listing gem_10 twice gives three items; duplicates are not summed here.
std::vector<VirtualItem> VirtualItemManager::GetVirtualItems(const VirtualItemConfig* itemConfig) {
    std::vector<VirtualItem> items;
    if (!itemConfig) return items;
    VirtualItem item(*itemConfig);
    if (item.type == VirtualItemType::None) return items;
    if (item.type != VirtualItemType::Bundle) {
        items.push_back(std::move(item));
        return items;
    }
    std::optional<VirtualItemBundleData> data = item.GetBundleData();
    if (!data || data->contents.empty()) {
        engine::Log::Error(kBundleContainsNothing);
        return items;
    }
    for (const std::string& id : data->contents) {
        std::vector<VirtualItem> listed = GetVirtualItems(id);
        items.insert(items.end(), listed.begin(), listed.end());
    }
    return items;
}

// GrantOne credits tokens by this same calculation, so a value shown beforehand matches the grant
// as long as the income has not changed.
BigInteger VirtualItemManager::GetVirtualItemValue(const VirtualItem& virtualItem) {
    switch (virtualItem.type) {
        case VirtualItemType::TimeToken:
            return virtualItem.quantity * StatisticsManager::Instance()->coinPerSecond();
        case VirtualItemType::HeartToken:
            return virtualItem.quantity * StatisticsManager::Instance()->heartPerSecond();
        default:
            return virtualItem.quantity;
    }
}

// Works in two rounds when a bundle is present: the first replaces bundles by their contents, the
// second sums. The second call finds no bundle, because GetVirtualItems returns none, so the
// recursion stops there.
std::vector<VirtualItem> VirtualItemManager::MergeVirtualItems(const std::vector<VirtualItem>& items) {
    bool hasBundle = false;
    for (const VirtualItem& item : items) hasBundle = hasBundle || item.type == VirtualItemType::Bundle;
    if (hasBundle) {
        std::vector<VirtualItem> expanded;
        // Loose items go first and bundle contents after them, whatever the input order: a gem
        // bundle followed by coins comes out as coins, then gems.
        for (const VirtualItem& item : items)
            if (item.type != VirtualItemType::Bundle) expanded.push_back(item);
        for (const VirtualItem& bundle : items) {
            if (bundle.type != VirtualItemType::Bundle) continue;
            std::optional<VirtualItemBundleData> data = bundle.GetBundleData();
            if (!data || data->contents.empty()) {
                engine::Log::Error(kBundleContainsNothing);
                continue;
            }
            for (const std::string& id : data->contents) {
                std::vector<VirtualItem> listed = GetVirtualItems(id);
                expanded.insert(expanded.end(), listed.begin(), listed.end());
            }
        }
        return MergeVirtualItems(expanded);
    }

    std::vector<VirtualItem> merged;
    // Maps a key to a position in merged. A position stays valid when push_back moves the
    // elements, where a pointer would not.
    std::unordered_map<std::string, size_t> byKey;
    for (const VirtualItem& item : items) {
        // Compares enum numbers, so the order of VirtualItemType decides what can be merged: a
        // type numbered after Deco is logged and left out of the result.
        if (static_cast<int32_t>(item.type) > static_cast<int32_t>(VirtualItemType::Deco)) {
            engine::Log::Error(kTypeNotImplemented);
            continue;
        }
        // Type and metadata together make the kind. Two Currency items for COIN with 100 and 50
        // share a key and become one of 150, while the same metadata under another type stays
        // separate. A type without a name uses its number.
        std::string key = EnumExtensions::GetName(item.type).value_or(std::to_string(static_cast<int32_t>(item.type))) +
                          "_" + item.metadataString;
        auto found = byKey.find(key);
        if (found == byKey.end()) {
            // The size is read before the push, so it is the index the new item is about to get: 0
            // for the first.
            byKey.emplace(std::move(key), merged.size());
            // The copy drops the source, since a summed item may stand for rewards from several
            // sources.
            merged.push_back(VirtualItem::CopyOf(item));
        } else {
            merged[found->second].quantity += item.quantity;
        }
    }
    return merged;
}

}  // namespace plyfold
