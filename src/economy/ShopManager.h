#pragma once

#include "economy/IAPManager.h"
#include "economy/PurchaseResultMsg.h"
#include "economy/ShopDataCollection.h"
#include "economy/VirtualItem.h"
#include "economy/VirtualItemCost.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/TimeSpan.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"

#include <cstddef>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct ShopPackageConfig;

// The shop: configured packages of rewards with one price each (free, currency, a rewarded video
// or a store product). It decides which packages are offered, keeps purchase limits that refresh
// after an interval, takes the payment through the payment routine and delivers the content
// through the grant routine. A package bought in the platform store is booked in the saved
// pending list the moment the store reports it paid, and stays there until its content has been
// delivered and saved, so a paid package is never lost to a crash. Main thread only.
class ShopManager : public Singleton<ShopManager> {
public:
    // The result of a purchase or a delivery.
    struct PurchaseResultData {
        // True exactly when message is Succeeded.
        bool success = false;
        PurchaseResultMsg message = PurchaseResultMsg::Unknown;
        // The granted rewards.
        std::vector<VirtualItem> items;
        // The package id.
        std::string purchaseId;

        PurchaseResultData() = default;
        PurchaseResultData(PurchaseResultMsg message_, std::string purchaseId_, std::vector<VirtualItem> items_ = {})
            : success(message_ == PurchaseResultMsg::Succeeded),
              message(message_),
              items(std::move(items_)),
              purchaseId(std::move(purchaseId_)) {}
    };

    // A countdown report of a package waiting for its refresh.
    struct PackageRefreshTimerArgs {
        std::string id;
        engine::TimeSpan timeLeft;
        // True only on the first report of a running countdown.
        bool started = false;
    };

    static inline const std::string AD_GACHA_PACKAGE_ID = "goldChestAd";
    static inline const std::string TICKET_GACHA_PACKAGE_ID = "goldChestFree";
    static inline const std::string GEM_GACHA_PACKAGE_ID = "goldChest";
    static inline const std::string TUTORIAL_GACHA_PACKAGE_ID = "tutorialChestAd";
    static const ShopPackageConfig* AdGachaPackageConfig();
    static const ShopPackageConfig* TicketGachaPackageConfig();
    static const ShopPackageConfig* GemGachaPackageConfig();
    static const ShopPackageConfig* TutorialGachaPackageConfig();

    // After a successful purchase has been booked and its content delivered.
    engine::rx::Subject<std::string> onPackagePurchased;
    engine::rx::Subject<std::string> onPackageAddedToPending;
    // Just before a delivery grants anything (Succeeded, no items).
    engine::rx::Subject<PurchaseResultData> willPackageContentSent;
    // After a delivery was granted and saved (Succeeded, the granted items).
    engine::rx::Subject<PurchaseResultData> onPackageContentSent;
    engine::rx::Subject<PackageRefreshTimerArgs> packageRefreshTimerSubject;
    engine::rx::Subject<std::string> packageTimerCompleteSubject;

    // The save section of the current save record and its per-package map.
    static ShopDataCollection& shopData();
    static engine::OrderedMap<std::string, std::shared_ptr<ShopPackageData>>& shopPackageDataDict();

    // Starts the countdowns of the saved packages and listens for paid store purchases.
    void SingletonInitialize() override;

    // The packages offered now (with the hidden ones when asked), by index, ties in table order.
    std::vector<const ShopPackageConfig*> GatAvailablePackages(bool includeHiddenItem);
    bool CheckPackagesAvailable(const ShopPackageConfig* package);
    // A limited package whose limit refreshes.
    static bool PackageNeedAutoRefresh(const ShopPackageConfig& package);
    bool CheckPurchaseLimit(const ShopPackageConfig& package);
    // Whether the package may be bought now; otherwise why not (ProductUnavailable for a limit of
    // 0, WaitingForRefreshLimit while the refresh runs).
    bool CheckPurchaseLimitAndRefresh(const ShopPackageConfig& package, PurchaseResultMsg& message);
    // True when the package naming this substitute may be offered: no substitute, a substitute
    // that is not affordable, or one that is not offered.
    bool CheckSubstitute(const std::string& substituteId);
    // The package's price and whether it can be paid now.
    bool IsPackageAffordable(const ShopPackageConfig& package, VirtualItemCost& cost);
    bool IsPackageAffordable(const std::string& id, VirtualItemCost& cost);
    bool IsPackageAvailable(const std::string& id);
    // The device time of the last purchase (the record is created when missing).
    double GetPackageLastRefreshTime(const std::string& id);
    // The last purchase plus the refresh interval; 0 for an id the table lacks.
    double GetPackageNextRefreshTime(const std::string& id);
    bool IsPackageRefreshFinished(const std::string& id);
    // The badge tests of the HUD.
    bool IsAnyFreeGemPackageAvailable();
    bool IsAnyFreeGachaPackageAvailable();
    bool IsAnyFreePackageAvailable();

    // Checks, pays, books and delivers one package.
    engine::Task<PurchaseResultData> PurchaseShopPackage(std::string id);
    // Delivers the oldest pending store package; an empty list when none is pending.
    std::vector<VirtualItem> ClaimPendingPackage();
    // Grants one package's content, unit by unit, and saves.
    std::vector<VirtualItem> SendPackageContent(const std::string& id);
    // Books a paid store package for delivery and saves.
    void AddPackageToPendingSendList(const std::string& id);
    // Starts or stops the countdown of one package.
    void UpdatePackageRefreshTimer(const std::string& id);

private:
    // The purchase record of the package, created when missing.
    static ShopPackageData& GetPackageData(const std::string& id);
    static double Now();
    // A store purchase was paid: book a package for it.
    void OnIAPPackageReadyToSent(const IAPManager::PurchaseResultArgs& args);
    // Grants the content; a pending entry leaves the list only once its content is granted.
    std::vector<VirtualItem> DeliverPackage(const std::string& id, const size_t* pendingIndex);
    void ReportTimeLeft(const std::string& id, double nextRefreshTime, bool started);
    void EndRefreshTimer(const std::string& id);

    struct RefreshCountdown {
        engine::rx::CompositeDisposable timers;
        double nextRefreshTime = 0;
        engine::TimeSpan lastTimeLeft;
    };
    engine::OrderedMap<std::string, std::shared_ptr<RefreshCountdown>> refreshCountdowns_;
    // Pending entries being delivered right now (a delivery started by a grant of another).
    size_t pendingInDelivery_ = 0;
    engine::rx::CompositeDisposable subscriptions_;
};

}  // namespace plyfold
