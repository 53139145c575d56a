/*
 * Decides which shop packages are on offer, sells them, delivers their content and counts down to
 * the moment a limited package can be bought again. A purchase checks price and limit, waits for
 * the payment, records the purchase and then delivers. Store-bought packages take a detour: the
 * store's callback books them in a saved pending list, and delivery takes them from there, so a
 * paid package survives a restart. The save record holds the purchase counts, purchase times and
 * pending list, while running countdowns live only in memory and are rebuilt at start-up. Payments
 * and timers can finish after the shop is gone, so their callbacks test a reference to it first.
 */
#include "economy/ShopManager.h"

#include "data/GameSaveManager.h"
#include "data/config/GameConfigManager.h"
#include "economy/CurrencyKeys.h"
#include "economy/DeviceTimeManager.h"
#include "economy/UnlockConditionManager.h"
#include "economy/VirtualItemManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "economy/config/ShopPackageVisualSetupConfig.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "screens/VisualEffectViewController.h"
#include "ui/ViewManager.h"

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {

// The reward presentation of a currency-paid package; none where there is no effect view.
VisualEffectViewController* Presentation() {
    ViewManager* views = ViewManager::Instance();
    return views ? views->GetVisualEffectViewController() : nullptr;
}

bool IsGemGroup(ShopPackageGroup group) {
    return group == ShopPackageGroup::gem_featured || group == ShopPackageGroup::gem_special ||
           group == ShopPackageGroup::gem_normal;
}

}  // namespace

const ShopPackageConfig* ShopManager::AdGachaPackageConfig() {
    return GameConfigManager::Instance().shopPackageConfig[AD_GACHA_PACKAGE_ID];
}
const ShopPackageConfig* ShopManager::TicketGachaPackageConfig() {
    return GameConfigManager::Instance().shopPackageConfig[TICKET_GACHA_PACKAGE_ID];
}
const ShopPackageConfig* ShopManager::GemGachaPackageConfig() {
    return GameConfigManager::Instance().shopPackageConfig[GEM_GACHA_PACKAGE_ID];
}
const ShopPackageConfig* ShopManager::TutorialGachaPackageConfig() {
    return GameConfigManager::Instance().shopPackageConfig[TUTORIAL_GACHA_PACKAGE_ID];
}

ShopDataCollection& ShopManager::shopData() { return GameSaveManager::Instance().gameSave->shopData; }

engine::OrderedMap<std::string, std::shared_ptr<ShopPackageData>>& ShopManager::shopPackageDataDict() {
    return shopData().shopPackageData;
}

// Creates the record on first use, so even a plain check of a limit or refresh time can add an
// entry to the save data. The map owns the record, and the returned reference is never to a null
// one.
ShopPackageData& ShopManager::GetPackageData(const std::string& id) {
    std::shared_ptr<ShopPackageData>& data = shopPackageDataDict()[id];
    if (!data) data = std::make_shared<ShopPackageData>();
    return *data;
}

double ShopManager::Now() { return DeviceTimeManager::CurrentDeviceTimeInSecond(); }

void ShopManager::SingletonInitialize() {
    Singleton::SingletonInitialize();
    std::vector<std::string> ids;
    // The ids are copied first because the timer update reaches the same map again through
    // GetPackageData.
    for (const auto& entry : shopPackageDataDict()) ids.push_back(entry.first);
    for (const std::string& id : ids) UpdatePackageRefreshTimer(id);

    engine::Ref<ShopManager> self(this);
    auto readyToSend = [self](const IAPManager::PurchaseResultArgs& args) {
        if (self) self->OnIAPPackageReadyToSent(args);
    };
    IAPManager* store = IAPManager::Instance();
    subscriptions_.Add(store->iapPackageReadyToSent.Subscribe(readyToSend));
    // Purchases the store handed over before the shop existed are booked now.
    for (const IAPManager::PurchaseResultArgs& paid : store->UnbookedPurchases()) OnIAPPackageReadyToSent(paid);
}

std::vector<const ShopPackageConfig*> ShopManager::GatAvailablePackages(bool includeHiddenItem) {
    std::vector<const ShopPackageConfig*> packages;
    for (const ShopPackageConfig& package : GameConfigManager::Instance().shopPackageConfig)
        if (CheckPackagesAvailable(&package) && (includeHiddenItem || package.showInShop)) packages.push_back(&package);
    // A stable sort keeps packages with the same index in table order, so the shop page does not
    // shuffle them between calls.
    std::stable_sort(packages.begin(), packages.end(),
                     [](const ShopPackageConfig* a, const ShopPackageConfig* b) { return a->index < b->index; });
    return packages;
}

bool ShopManager::CheckPackagesAvailable(const ShopPackageConfig* package) {
    if (!package || !package->available) return false;
    VirtualItemCost cost;
    // The price matters for availability only with autoHide; other packages stay on offer when the
    // player cannot pay, and the purchase itself refuses them.
    if (package->autoHide && !IsPackageAffordable(*package, cost)) return false;
    // A package whose limit refreshes stays offered at its limit; its purchase waits instead.
    if (!PackageNeedAutoRefresh(*package) && !CheckPurchaseLimit(*package)) return false;
    if (!UnlockConditionManager::Instance()->CheckUnlockCondition(package->packageCondition(), std::string(), true))
        return false;
    return CheckSubstitute(package->substituteId);
}

bool ShopManager::PackageNeedAutoRefresh(const ShopPackageConfig& package) {
    return package.purchaseLimit >= 1 && package.limitRefreshInterval > 0;
}

bool ShopManager::CheckPurchaseLimit(const ShopPackageConfig& package) {
    // A negative limit means unlimited and 0 means never for sale. With a limit of 3, counts 0 to
    // 2 pass and 3 fails.
    if (package.purchaseLimit < 0) return true;
    return package.purchaseLimit > 0 && GetPackageData(package.id).purchasedCount < package.purchaseLimit;
}

bool ShopManager::CheckPurchaseLimitAndRefresh(const ShopPackageConfig& package, PurchaseResultMsg& message) {
    message = PurchaseResultMsg::Unknown;
    if (package.purchaseLimit < 0) return true;
    if (package.purchaseLimit == 0) {
        message = PurchaseResultMsg::ProductUnavailable;
        return false;
    }
    const ShopPackageData& data = GetPackageData(package.id);
    // Below the limit there is no wait, and a record without a purchase time has nothing to wait
    // for.
    if (data.purchasedCount < package.purchaseLimit || data.refreshTime <= 0) return true;
    if (package.limitRefreshInterval <= 0) {
        // A limit without refresh is final: a page still showing the package cannot buy it again.
        message = PurchaseResultMsg::LimitedPackage;
        return false;
    }
    // The wait runs from the last purchase. With limit 1, an interval of 3600 and a purchase at
    // 10000, buying is refused until the clock reads 13600.
    if (Now() < data.refreshTime + package.limitRefreshInterval) {
        message = PurchaseResultMsg::WaitingForRefreshLimit;
        return false;
    }
    return true;
}

// A package gives way to its substitute only while the substitute can be both paid for and
// offered. An unknown substitute id counts as not affordable, so the package stays. The check
// calls back into CheckPackagesAvailable and so follows a chain of substitutes, ending at one that
// names none or whose substitute cannot be paid for.
bool ShopManager::CheckSubstitute(const std::string& substituteId) {
    if (substituteId.empty()) return true;
    VirtualItemCost cost;
    if (!IsPackageAffordable(substituteId, cost)) return true;
    return !CheckPackagesAvailable(GameConfigManager::Instance().shopPackageConfig[substituteId]);
}

bool ShopManager::IsPackageAffordable(const ShopPackageConfig& package, VirtualItemCost& cost) {
    cost = VirtualItemCost();
    cost.virtualItemCostType = package.costType;
    // Both the currency price and the metadata id are filled in for every cost type;
    // virtualItemCostType tells VirtualItemManager which kind of payment is meant.
    cost.currencyCost = Currency(package.costMetadataId, package.cost.Value());
    cost.metadataId = package.costMetadataId;
    return VirtualItemManager::Instance()->IsCostAffordable(cost);
}

bool ShopManager::IsPackageAffordable(const std::string& id, VirtualItemCost& cost) {
    cost = VirtualItemCost();
    const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig[id];
    return package && IsPackageAffordable(*package, cost);
}

bool ShopManager::IsPackageAvailable(const std::string& id) {
    const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig[id];
    return package && package->available;
}

double ShopManager::GetPackageLastRefreshTime(const std::string& id) {
    ShopPackageData& data = GetPackageData(id);
    // Writes the id into the record, since GetPackageData may just have created it without one.
    data.id = id;
    return data.refreshTime;
}

double ShopManager::GetPackageNextRefreshTime(const std::string& id) {
    const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig[id];
    if (!package) return 0;
    // A last purchase at 1000 and an interval of 300 give 1300. With an interval of 0 the result
    // is the purchase time itself, so IsPackageRefreshFinished has nothing left to wait for.
    return GetPackageLastRefreshTime(id) + package->limitRefreshInterval;
}

bool ShopManager::IsPackageRefreshFinished(const std::string& id) { return Now() >= GetPackageNextRefreshTime(id); }

bool ShopManager::IsAnyFreeGemPackageAvailable() {
    for (const ShopPackageConfig& package : GameConfigManager::Instance().shopPackageConfig) {
        if (package.costType != VirtualItemCostType::Video) continue;
        const ShopPackageVisualSetupConfig* visual = package.visualconfig();
        if (!visual || !IsGemGroup(visual->group)) continue;
        // Both tests are needed: CheckPackagesAvailable keeps offering a refreshing package at its
        // limit, so only the refresh time shows that it is still waiting.
        if (IsPackageRefreshFinished(package.id) && CheckPackagesAvailable(&package)) return true;
    }
    return false;
}

bool ShopManager::IsAnyFreeGachaPackageAvailable() {
    for (const ShopPackageConfig& package : GameConfigManager::Instance().shopPackageConfig) {
        if (package.costType != VirtualItemCostType::Video && !CurrencyKeys::IsTicket(package.costMetadataId)) continue;
        const ShopPackageVisualSetupConfig* visual = package.visualconfig();
        if (!visual || visual->group != ShopPackageGroup::treasure_chest) continue;
        VirtualItemCost cost;
        // Tickets count as free here, but the player must own enough of them. The price is asked
        // separately because CheckPackagesAvailable looks at it only for packages with autoHide.
        if (IsPackageRefreshFinished(package.id) && CheckPackagesAvailable(&package) && IsPackageAffordable(package, cost))
            return true;
    }
    return false;
}

bool ShopManager::IsAnyFreePackageAvailable() { return IsAnyFreeGachaPackageAvailable() || IsAnyFreeGemPackageAvailable(); }

// A coroutine that takes the id by value, because a reference to the caller's string could dangle
// once the call is suspended at the payment. Nothing is counted or delivered until the payment has
// succeeded.
engine::Task<ShopManager::PurchaseResultData> ShopManager::PurchaseShopPackage(std::string id) {
    VirtualItemCost cost;
    // A package the table lacks has no price that could be paid.
    if (!IsPackageAffordable(id, cost)) co_return PurchaseResultData(PurchaseResultMsg::NotEnoughCurrency, id);
    const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig[id];
    PurchaseResultMsg message = PurchaseResultMsg::Unknown;
    // The package pointer cannot be null here, as IsPackageAffordable has already returned false
    // for an id the table lacks.
    if (!CheckPurchaseLimitAndRefresh(*package, message)) co_return PurchaseResultData(message, id);

    const VirtualItemCostType costType = package->costType;
    VisualEffectViewController* presentation = nullptr;
    if (costType == VirtualItemCostType::Currency && CurrencyKeys::IsNormalCurrency(package->costMetadataId)) {
        presentation = Presentation();
        if (presentation) presentation->PreAddCurrencyAnimation();
    }
    // Held as a Ref because the view may be destroyed while the payment is awaited; the raw
    // pointer could not tell.
    engine::Ref<VisualEffectViewController> presentationRef(presentation);

    engine::Ref<ShopManager> self(this);
    // Writes into a local of this coroutine, which stays alive while it is suspended, so the
    // payment can report its result before co_await returns.
    auto report = [&message](PurchaseResultMsg reported) { message = reported; };
    engine::Task<bool> payment = VirtualItemManager::Instance()->SubtractCost(cost, report);
    const bool paid = co_await payment;
    // Runs whether or not the payment succeeded, so that the preparation made before it is always
    // undone while the view exists.
    if (presentationRef) presentationRef->CleanupAddCurrencyAnimation(true);
    if (!paid) co_return PurchaseResultData(message, id);
    // The scene went away while the store answered: a paid store package stays pending and is
    // delivered by the next run.
    if (!self) co_return PurchaseResultData(message, id);

    // The record is looked up after the wait, not before it, so no reference into the save data is
    // held across the suspension.
    ShopPackageData& data = GetPackageData(id);
    data.id = id;
    data.purchasedCount += 1;
    data.refreshTime = Now();
    // The count and time are written before delivery because DeliverPackage ends with a save,
    // which then holds the purchase and its content together. A store package was booked by
    // OnIAPPackageReadyToSent and is taken from the pending list; the others are delivered
    // directly by id.
    std::vector<VirtualItem> items = costType == VirtualItemCostType::IAP ? ClaimPendingPackage() : SendPackageContent(id);
    onPackagePurchased.OnNext(id);
    co_return PurchaseResultData(message, id, std::move(items));
}

// Turns a paid store product into a pending package. Several packages may share one product: the
// first that is on offer wins, and the first in the table serves as fallback. If P1 is no longer
// offered and P2 is, P2 is booked; if neither is, P1 is.
void ShopManager::OnIAPPackageReadyToSent(const IAPManager::PurchaseResultArgs& args) {
    const ShopPackageConfig* booked = nullptr;
    const ShopPackageConfig* firstOfProduct = nullptr;
    for (const ShopPackageConfig& package : GameConfigManager::Instance().shopPackageConfig) {
        if (package.costType != VirtualItemCostType::IAP || package.costMetadataId != args.id) continue;
        if (!firstOfProduct) firstOfProduct = &package;
        if (CheckPackagesAvailable(&package)) {
            booked = &package;
            break;
        }
    }
    if (!booked) {
        engine::Log::Error("Shop packages with IAP id " + args.id + " not available!");
        // The player has paid: the package of the product is delivered even when it is no longer
        // offered (its limit or condition changed while the store ran).
        booked = firstOfProduct;
    }
    if (!booked) return;  // nothing can deliver it: the store keeps the purchase unconfirmed
    // Booking saves the game and must come before the confirmation. The other way round, a stop
    // between the two would leave a purchase the store regards as finished and the save knows
    // nothing about.
    AddPackageToPendingSendList(booked->id);
    IAPManager::Instance()->ConfirmPendingPurchase(args);
}

// Delivers the oldest pending package not already in delivery. pendingInDelivery_ counts the
// entries at the front that are being delivered, so it is also the index of the next free one.
// With A and B pending, the first claim takes index 0; a claim made by a handler during that
// delivery finds the count at 1 and takes B.
std::vector<VirtualItem> ShopManager::ClaimPendingPackage() {
    std::vector<std::string>& pending = shopData().pendingShopPackages;
    // A delivery started while another runs takes the next entry, never the one in delivery.
    if (pending.size() <= pendingInDelivery_) return {};
    const size_t index = pendingInDelivery_;
    // A copy, because the list can grow or lose this entry while the delivery runs.
    const std::string id = pending[index];
    ++pendingInDelivery_;
    // Lowers the count on every way out, an exception included; otherwise later claims would skip
    // an entry for good.
    struct Release {
        size_t& count;
        ~Release() { --count; }
    } release{pendingInDelivery_};
    return DeliverPackage(id, &index);
}

std::vector<VirtualItem> ShopManager::SendPackageContent(const std::string& id) { return DeliverPackage(id, nullptr); }

// Shared by both ways of delivery: a null pendingIndex means there is no pending entry to remove.
// The order is announcement, grants, removal from the list, save, final event. If the package is
// no longer in the table nothing is granted, but the remaining steps still run, so its pending
// entry does not stay for ever.
std::vector<VirtualItem> ShopManager::DeliverPackage(const std::string& id, const size_t* pendingIndex) {
    willPackageContentSent.OnNext(PurchaseResultData(PurchaseResultMsg::Succeeded, id));
    std::vector<VirtualItem> granted;
    if (const ShopPackageConfig* package = GameConfigManager::Instance().shopPackageConfig[id]) {
        VirtualItemManager* rewards = VirtualItemManager::Instance();
        for (const auto& entry : package->content) {
            const VirtualItemConfig* reward = GameConfigManager::Instance().virtualItemConfig[entry.first];
            if (!reward) continue;
            // Units are granted one at a time, so an amount of 3 makes three separate calls and
            // the returned list gathers the results of each.
            for (int32_t i = 0; i < entry.second; ++i) {
                VirtualItem unit(*reward);
                unit.sourceType = "Shop";
                unit.sourceId = id;
                std::vector<VirtualItem> one = rewards->UseVirtualItems({unit});
                granted.insert(granted.end(), one.begin(), one.end());
            }
        }
    }
    if (pendingIndex) {
        // Entries are only appended meanwhile, and a nested delivery removes only later ones, so
        // the entry is still at its place.
        std::vector<std::string>& pending = shopData().pendingShopPackages;
        if (*pendingIndex < pending.size() && pending[*pendingIndex] == id)
            pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(*pendingIndex));
    }
    // Saving after both the grants and the removal keeps them in the same save. A save between the
    // two could hold the items and the pending entry, and the next run would deliver them again.
    GameSaveManager::Instance().Save();
    onPackageContentSent.OnNext(PurchaseResultData(PurchaseResultMsg::Succeeded, id, granted));
    return granted;
}

void ShopManager::AddPackageToPendingSendList(const std::string& id) {
    shopData().pendingShopPackages.push_back(id);
    onPackageAddedToPending.OnNext(id);
    GameSaveManager::Instance().Save();
}

void ShopManager::UpdatePackageRefreshTimer(const std::string& id) {
    if (IsPackageRefreshFinished(id)) {
        // The closing report goes out only if a countdown was running, so calls for packages that
        // are not waiting stay silent.
        if (refreshCountdowns_.contains(id)) {
            EndRefreshTimer(id);
            packageRefreshTimerSubject.OnNext({id, engine::TimeSpan::Zero, false});
        }
        return;
    }
    const double next = GetPackageNextRefreshTime(id);
    // A countdown that is already running is left alone, so repeated calls do not stack timers for
    // one package.
    if (refreshCountdowns_.contains(id)) return;
    // Time passes between the check above and this reading of the clock, so the difference is kept
    // from going below zero.
    const engine::TimeSpan timeLeft = engine::TimeSpan::FromSeconds(std::max(0.0, next - Now()));

    auto countdown = std::make_shared<RefreshCountdown>();
    countdown->nextRefreshTime = next;
    countdown->lastTimeLeft = timeLeft;
    // Must be stored before the timers are subscribed, because their callbacks look the countdown
    // up by id and do nothing when it is not there.
    refreshCountdowns_.Set(id, countdown);

    engine::Ref<ShopManager> self(this);
    // The first report lands on a whole second of the time left, then one report a second.
    auto firstReport = [self, id, next](std::int64_t) {
        if (!self) return;
        self->ReportTimeLeft(id, next, true);
        std::shared_ptr<RefreshCountdown>* running = self->refreshCountdowns_.find(id);
        if (!running) return;
        auto everySecond = [self, id, next](std::int64_t) {
            if (self) self->ReportTimeLeft(id, next, false);
        };
        (*running)->timers.Add(engine::rx::Interval(1.0, engine::rx::FrameTime::Unscaled).Subscribe(everySecond));
    };
    auto end = [self, id](std::int64_t) {
        if (!self) return;
        std::shared_ptr<RefreshCountdown>* running = self->refreshCountdowns_.find(id);
        // The entry is removed before the two events are sent, so a handler that calls
        // UpdatePackageRefreshTimer can start a new countdown instead of being stopped by the old
        // one.
        if (!running) return;
        // The refresh time is reached: the last report says so, whatever the previous one said.
        self->EndRefreshTimer(id);
        self->packageRefreshTimerSubject.OnNext({id, engine::TimeSpan::Zero, false});
        self->packageTimerCompleteSubject.OnNext(id);
    };
    // Waits only for the fraction of a second. With 12.4 seconds left the first report comes after
    // 0.4 seconds and shows 12, the next ones show 11, 10 and so on, and the end timer below fires
    // after the full 12.4.
    countdown->timers.Add(
        engine::rx::Timer(timeLeft.Milliseconds() / 1000.0, engine::rx::FrameTime::Unscaled).Subscribe(firstReport));
    countdown->timers.Add(engine::rx::Timer(timeLeft.TotalSeconds(), engine::rx::FrameTime::Unscaled).Subscribe(end));
}

// Works the time left out from the clock on each report instead of subtracting a second, so late
// ticks do not add up to an error. Without a running countdown it reports nothing.
void ShopManager::ReportTimeLeft(const std::string& id, double nextRefreshTime, bool started) {
    std::shared_ptr<RefreshCountdown>* running = refreshCountdowns_.find(id);
    if (!running) return;
    (*running)->lastTimeLeft = engine::TimeSpan::FromSeconds(nextRefreshTime - Now());
    packageRefreshTimerSubject.OnNext({id, (*running)->lastTimeLeft, started});
}

void ShopManager::EndRefreshTimer(const std::string& id) {
    std::shared_ptr<RefreshCountdown>* running = refreshCountdowns_.find(id);
    if (!running) return;
    // Kept alive past the removal: the timer that ends the countdown is still being delivered.
    std::shared_ptr<RefreshCountdown> countdown = *running;
    // Removing the entry first means that a callback still arriving finds no countdown and
    // returns. A second call for the same id does nothing.
    refreshCountdowns_.Remove(id);
    countdown->timers.Dispose();
}

}  // namespace plyfold
