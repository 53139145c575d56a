#pragma once

#include "engine/platform/HttpClient.h"
#include "economy/IStoreListener.h"
#include "economy/PurchaseResultMsg.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/ReactiveProperty.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace plyfold {

class IExtensionProvider;
class IStoreController;
class IStoreService;

// The store purchase flow: builds the catalogue from the IAP table, starts the platform store
// service (retrying a failed start with a growing wait), runs one store purchase at a time,
// turns every outcome into a PurchaseResultMsg, publishes it and reports the revenue of a paid
// purchase.
//
// Every purchase is one request with its own id, and every result of it carries that id (also
// the refusals published before the store is asked, and the ones that name no product). A
// caller waits for the result of its own request, so a second request for the same product, or
// a result without a product id, never answers somebody else's wait.
//
// A paid purchase is answered Complete to the store only once a subscriber of
// iapPackageReadyToSent has booked it (ConfirmPendingPurchase, e.g. the shop's saved pending
// list); otherwise the store keeps it and hands it over again at the next start, so a paid
// purchase is never consumed without being delivered. Main thread only, except the connectivity
// probe, which runs on a worker thread.
class IAPManager : public Singleton<IAPManager> {
public:
    struct PurchaseResultArgs {
        PurchaseResultMsg msg = PurchaseResultMsg::Unknown;
        // The product id, or empty where a result names no product.
        std::string id;
        // The request the result answers; 0 for results of no request (initialisation, a paid
        // purchase an earlier run left with the store).
        uint64_t requestId = 0;
        // The store's id of a paid purchase; empty for every other result.
        std::string transactionId;

        PurchaseResultArgs() = default;
        PurchaseResultArgs(PurchaseResultMsg msg_, std::string id_, uint64_t requestId_ = 0,
                           std::string transactionId_ = std::string())
            : msg(msg_), id(std::move(id_)), requestId(requestId_), transactionId(std::move(transactionId_)) {}
    };

    struct PurchaseRequest {
        uint64_t requestId = 0;
        // Ends with the first result published for the request.
        engine::Task<PurchaseResultArgs> result;
    };

    // The page the connectivity probe reads.
    static inline const std::string ConnectivityProbeAddress = "https://example.com/";
    // How much of the probe page is read.
    static constexpr size_t ProbeLength = 80;
    // A probe without a network gives up after this long.
    static constexpr double ProbeTimeoutSeconds = 3;
    // The first wait before a failed store start is retried; it doubles up to the longest.
    static constexpr double FirstInitializeRetryDelay = 5;
    static constexpr double LongestInitializeRetryDelay = 80;

    // A purchase was asked for (raised before any check).
    engine::rx::Subject<std::string> iapPackageWillPurchase;
    // A purchase succeeded; raised before iapPurchaseFinished.
    engine::rx::Subject<PurchaseResultArgs> iapPackageReadyToSent;
    // Every result, success or failure.
    engine::rx::Subject<PurchaseResultArgs> iapPurchaseFinished;

    // The configured product ids, in table order.
    std::vector<std::string> iapKeys;
    // A purchase is running in the store.
    bool purchasing = false;

    IAPManager();
    ~IAPManager() override;

    // The platform store and the probe's HTTP client; the desktop ones unless set before
    // Initialize.
    void SetStoreService(std::shared_ptr<IStoreService> service);
    void SetHttpClient(std::shared_ptr<engine::HttpClient> client);

    // Start-up step: builds the catalogue and starts the store service.
    void Initialize();
    // The store is ready: it handed over its controller and extensions.
    bool IsInitialized() const;
    // IsInitialized as a stream: the current value on subscription, then every change.
    engine::rx::Observable<bool> IsInitializedAsObservable() const { return isInitialized_.AsObservable(); }

    // Starts a purchase of the product. The request's result is also published on the events.
    PurchaseRequest PurchaseItem(const std::string& productId);
    // The caller stopped waiting (it timed out): a late result of the request is only published,
    // and the store may be asked for the next purchase.
    void ForgetRequest(uint64_t requestId);
    // Books a paid purchase (a Succeeded result): the store may consume it now.
    void ConfirmPendingPurchase(const PurchaseResultArgs& args);
    // Paid purchases nobody has booked yet (published before their booker existed), as the
    // Succeeded results they were published with, oldest first.
    std::vector<PurchaseResultArgs> UnbookedPurchases() const;

    // The store's product of a configured id; none before the store is ready.
    const StoreProduct* GetProduct(const std::string& productId) const;
    bool isSubscription(const std::string& productId) const;
    // Restoring purchases is not supported: answers false at once.
    void RestorePurchase(const std::function<void(bool)>& callback);

    // The connectivity probe: blocking, so the purchase flow runs it on a worker thread.
    bool IsConnected(const std::string& address) const;
    // The first 80 characters of a page answered with a status from 200 to 298 (unread places
    // are zero characters); empty text for any other answer or a failed request.
    std::string GetHtmlFromUri(const std::string& address) const;

protected:
    // The store side of one request; every result must reach InvokeIAPCallback with the request's
    // id.
    virtual void StartPurchase(const std::string& productId, uint64_t requestId);

    // Publishes a result: iapPackageReadyToSent first when it succeeded, then iapPurchaseFinished,
    // then it ends the request's wait. A subscriber that throws is logged as "IAP callback error:"
    // with the exception text and keeps neither the other event nor the waiting request from
    // hearing the result.
    void InvokeIAPCallback(const PurchaseResultArgs& args);

private:
    class StoreListener;
    friend class StoreListener;

    void OnInitialized(std::shared_ptr<IStoreController> controller, std::shared_ptr<IExtensionProvider> extensions);
    void OnInitializeFailed(InitializationFailureReason reason);
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product);
    void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason);

    engine::Task<void> RunPurchase(std::string productId, uint64_t requestId);
    void StartStoreService();
    void ScheduleInitializeRetry();
    // The request a store answer about this product belongs to; 0 when none runs for it.
    uint64_t TakeRunningRequest(const std::string& productId);
    static std::string ReadPage(engine::HttpClient& client, const std::string& address);

    std::shared_ptr<IStoreService> storeService_;
    std::shared_ptr<engine::HttpClient> httpClient_;
    std::shared_ptr<StoreListener> listener_;
    std::shared_ptr<IStoreController> controller_;
    std::shared_ptr<IExtensionProvider> extensions_;
    engine::rx::ReactiveProperty<bool> isInitialized_{false};

    uint64_t lastRequestId_ = 0;
    std::unordered_map<uint64_t, engine::TaskCompletionSource<PurchaseResultArgs>> waiting_;
    // The request whose purchase runs in the store, and its product.
    uint64_t runningRequestId_ = 0;
    std::string runningProductId_;
    // The paid purchase being published, until a subscriber books it.
    const StoreProduct* processing_ = nullptr;
    bool processingBooked_ = false;
    // Paid purchases answered Pending: booked later, they are confirmed to the store then.
    std::vector<StoreProduct> unbooked_;

    double nextRetryDelay_ = FirstInitializeRetryDelay;
    engine::rx::CompositeDisposable retry_;
};

}  // namespace plyfold
