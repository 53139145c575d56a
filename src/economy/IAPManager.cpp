/*
 * Carries a purchase from the caller's request to the store and brings the answer back to whoever
 * waits for it. PurchaseItem registers a wait and hands over to RunPurchase, which probes the
 * network off the main thread, checks that the store is free and the product on sale, and then
 * asks the store controller. The store answers through the listener into ProcessPurchase or
 * OnPurchaseFailed, and both use TakeRunningRequest to find the request and InvokeIAPCallback to
 * publish the result and end the wait. Initialize has to run first, since without a store service
 * a purchase is refused at once. Paid purchases that no subscriber books during publishing stay in
 * a list until ConfirmPendingPurchase releases them.
 */
#include "economy/IAPManager.h"

#include "data/config/GameConfigManager.h"
#include "economy/DesktopStoreService.h"
#include "economy/IExtensionProvider.h"
#include "economy/IStoreController.h"
#include "economy/IStoreService.h"
#include "economy/config/IAPConfig.h"
#include "engine/assets/BackgroundWork.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/Ref.h"
#include "engine/text/Format.h"
#include "services/SorrelUtils.h"

#include <algorithm>
#include <exception>
#include <utility>

namespace plyfold {

namespace {

// Catches exceptions of all types, not just std::exception, so the caller's next statement still
// runs. InvokeIAPCallback depends on this to reach the second event and the waiting request.
template <class F>
void RaiseGuarded(F&& raise) {
    try {
        raise();
    } catch (...) {
        engine::ExceptionText failure = engine::DescribeException(std::current_exception());
        std::string text = failure.message;
        if (!failure.stackTrace.empty()) text += "\n" + failure.stackTrace;
        engine::Log::Error("IAP callback error:" + text);
    }
}

PurchaseResultMsg ToPurchaseResult(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::PurchasingUnavailable:
            return PurchaseResultMsg::PurchasingUnavailable;
        case InitializationFailureReason::NoProductsAvailable:
            return PurchaseResultMsg::ProductUnavailable;
        default:
            return PurchaseResultMsg::Unknown;
    }
}

PurchaseResultMsg ToPurchaseResult(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::PurchasingUnavailable:
            return PurchaseResultMsg::PurchasingUnavailable;
        case PurchaseFailureReason::ExistingPurchasePending:
            return PurchaseResultMsg::ExistingPurchasePending;
        case PurchaseFailureReason::ProductUnavailable:
            return PurchaseResultMsg::ProductUnavailable;
        case PurchaseFailureReason::SignatureInvalid:
            return PurchaseResultMsg::SignatureInvalid;
        case PurchaseFailureReason::UserCancelled:
            return PurchaseResultMsg::UserCancelled;
        case PurchaseFailureReason::PaymentDeclined:
            return PurchaseResultMsg::PaymentDeclined;
        case PurchaseFailureReason::DuplicateTransaction:
            return PurchaseResultMsg::DuplicateTransaction;
        case PurchaseFailureReason::Unknown:
            return PurchaseResultMsg::Unknown;
    }
    // Reached only by a value outside the listed enumerators; the switch has no default, so a
    // compiler can point out a reason added later.
    return PurchaseResultMsg::Unknown;
}

}  // namespace

// The store service holds its listener weakly; this one outlives no manager: the manager cuts it
// loose when it goes, so a late store answer finds nobody.
class IAPManager::StoreListener : public IStoreListener {
public:
    explicit StoreListener(IAPManager* owner) : owner_(owner) {}
    void Release() { owner_ = nullptr; }

    void OnInitialized(std::shared_ptr<IStoreController> controller,
                       std::shared_ptr<IExtensionProvider> extensions) override {
        if (owner_) owner_->OnInitialized(std::move(controller), std::move(extensions));
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        if (owner_) owner_->OnInitializeFailed(reason);
    }
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) override {
        // With the manager gone nobody can deliver the purchase, so Pending leaves it with the
        // store instead of letting it be consumed.
        return owner_ ? owner_->ProcessPurchase(product) : PurchaseProcessingResult::Pending;
    }
    void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) override {
        if (owner_) owner_->OnPurchaseFailed(product, reason);
    }

private:
    IAPManager* owner_;
};

IAPManager::IAPManager() : listener_(std::make_shared<StoreListener>(this)) {}

IAPManager::~IAPManager() {
    // The listener is shared with the store service and may outlive this object, so its pointer
    // back is cleared before the members are destroyed.
    listener_->Release();
    retry_.Dispose();
}

void IAPManager::SetStoreService(std::shared_ptr<IStoreService> service) { storeService_ = std::move(service); }

void IAPManager::SetHttpClient(std::shared_ptr<engine::HttpClient> client) { httpClient_ = std::move(client); }

void IAPManager::Initialize() {
    // Defaults fill only what was not set, so a replacement store or client has to be handed in
    // before this call.
    if (!storeService_) storeService_ = std::make_shared<DesktopStoreService>();
    if (!httpClient_) httpClient_ = engine::HttpClient::Default();
    retry_.Clear();
    nextRetryDelay_ = FirstInitializeRetryDelay;
    StartStoreService();
}

void IAPManager::StartStoreService() {
    // This also runs on each retry, so the ids are rebuilt from nothing; without the clear they
    // would pile up as duplicates.
    iapKeys.clear();
    std::vector<ProductDefinition> catalogue;
    for (const IAPConfig& config : GameConfigManager::Instance().iapConfig) {
        iapKeys.push_back(config.id);
        ProductDefinition product;
        product.id = config.id;
        product.type = config.productType;
        product.storeSpecificIds.Set("GooglePlay", config.googlePlayId);
        product.storeSpecificIds.Set("AppleAppStore", config.appleStoreId);
        catalogue.push_back(std::move(product));
    }
    storeService_->Initialize(std::move(catalogue), listener_);
}

// The flag alone is not enough: a failed start lowers it but leaves the controller and extensions
// as they were, and GetProduct uses the controller on the strength of this answer.
bool IAPManager::IsInitialized() const { return isInitialized_.Value() && controller_ && extensions_; }

void IAPManager::OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) {
    controller_ = std::move(controller);
    extensions_ = std::move(extensions);
    retry_.Clear();
    nextRetryDelay_ = FirstInitializeRetryDelay;
    // Set last, because subscribers of the flag may call IsInitialized or GetProduct at once and
    // need the controller and extensions already in place.
    isInitialized_.SetValue(controller_ && extensions_);
}

void IAPManager::OnInitializeFailed(InitializationFailureReason reason) {
    isInitialized_.SetValue(false);
    // Request id 0 ends no wait, since PurchaseItem hands out ids from 1 upwards.
    InvokeIAPCallback({ToPurchaseResult(reason), std::string(), 0, std::string()});
    engine::Log::Error("IAPManager OnInitializeFailed :" + engine::Enum::GetName(reason));
    ScheduleInitializeRetry();
}

void IAPManager::ScheduleInitializeRetry() {
    // A store that is briefly unavailable (no account yet, a service update) is asked again, less
    // often each time, so that the shop comes back without a restart.
    const double delay = nextRetryDelay_;
    // The wait in use was read before the doubling, so failures in a row wait 5, 10, 20, 40 and 80
    // seconds, then 80 each time until a start succeeds.
    nextRetryDelay_ = std::min(nextRetryDelay_ * 2, LongestInitializeRetryDelay);
    // Drops the timer of an earlier failure, so two failure reports do not lead to two restarts.
    retry_.Clear();
    engine::Ref<IAPManager> self(this);
    auto retry = [self](std::int64_t) {
        // The manager may be gone, or the store ready after all, by the time the timer fires;
        // either way nothing is started.
        if (self && !self->IsInitialized()) self->StartStoreService();
    };
    retry_.Add(engine::rx::Timer(delay, engine::rx::FrameTime::Unscaled).Subscribe(retry));
}

IAPManager::PurchaseRequest IAPManager::PurchaseItem(const std::string& productId) {
    const uint64_t requestId = ++lastRequestId_;
    engine::TaskCompletionSource<PurchaseResultArgs> wait;
    // Registered before the purchase starts, because a refusal can be published inside
    // StartPurchase and would otherwise find no wait to end.
    waiting_.emplace(requestId, wait);
    PurchaseRequest request{requestId, wait.GetTask()};
    StartPurchase(productId, requestId);
    return request;
}

void IAPManager::ForgetRequest(uint64_t requestId) {
    waiting_.erase(requestId);
    // A store that never answers must not block every later purchase. Should it answer after
    // all, the result is published without a request, and a paid one is still booked.
    if (purchasing && requestId == runningRequestId_) {
        purchasing = false;
        runningRequestId_ = 0;
        runningProductId_.clear();
    }
}

void IAPManager::StartPurchase(const std::string& productId, uint64_t requestId) {
    // Guarded so that a throwing subscriber cannot keep the purchase from starting.
    RaiseGuarded([&] { iapPackageWillPurchase.OnNext(productId); });
    if (!storeService_) {
        // Initialize never ran (a scene without the start-up): nothing to probe or to ask.
        InvokeIAPCallback({PurchaseResultMsg::IAPNotInitialized, productId, requestId});
        return;
    }
    // Nobody awaits this task; its outcome reaches the caller through InvokeIAPCallback only.
    RunPurchase(productId, requestId).Forget();
}

// The product id is taken by value because the coroutine goes on after its caller has returned,
// when a reference could dangle.
engine::Task<void> IAPManager::RunPurchase(std::string productId, uint64_t requestId) {
    engine::Ref<IAPManager> self(this);
    // The worker gets its own share of the client and never touches the manager, which may be
    // destroyed while the probe runs.
    std::shared_ptr<engine::HttpClient> client = httpClient_;
    // The probe blocks for up to the client's time-out: off the main thread, so the game keeps
    // drawing while a bad network is tried.
    std::function<bool()> probe = [client]() {
        return client && !ReadPage(*client, ConnectivityProbeAddress).empty();
    };
    engine::Task<bool> probing = engine::RunInBackground(probe);
    const bool connected = co_await probing;
    // From here on members are used again, so the manager must still exist after the wait.
    if (!self) co_return;
    if (!connected) {
        InvokeIAPCallback({PurchaseResultMsg::NoInternetConnection, productId, requestId, std::string()});
        co_return;
    }
    // Checked after the probe, not before: two requests can probe at the same time, and the first
    // to come back takes the store. Nothing is awaited between this check and setting the flag, so
    // the other one is sure to see it.
    if (purchasing) {
        InvokeIAPCallback({PurchaseResultMsg::Purchasing, productId, requestId, std::string()});
        co_return;
    }
    // A product is returned only while the store is initialised, so the controller used below is
    // not null.
    const StoreProduct* product = GetProduct(productId);
    if (!product || !product->availableToPurchase) {
        // Names no product, as the pages expect; the request id still reaches the waiting payment.
        InvokeIAPCallback({PurchaseResultMsg::NotAvailableToPurchase, std::string(), requestId, std::string()});
        co_return;
    }
    // The running request is recorded before the store is called, since the store may answer
    // within that call and TakeRunningRequest must already find it.
    purchasing = true;
    runningRequestId_ = requestId;
    runningProductId_ = productId;
    controller_->InitiatePurchase(*product);
}

// Gives the running request away once and frees the store for the next purchase. With request 7
// running for "a", an answer for "b" gets 0 and leaves 7 running, while an answer for "a", or one
// with no product id, gets 7; a repeated answer then gets 0.
uint64_t IAPManager::TakeRunningRequest(const std::string& productId) {
    if (!purchasing || (!productId.empty() && productId != runningProductId_)) return 0;
    const uint64_t requestId = runningRequestId_;
    purchasing = false;
    runningRequestId_ = 0;
    runningProductId_.clear();
    return requestId;
}

PurchaseProcessingResult IAPManager::ProcessPurchase(const StoreProduct& product) {
    const std::string& productId = product.definition.id;
    // A purchase that no running request asked for (left with the store by an earlier run) is
    // published without a request; the running one keeps waiting for its own.
    const uint64_t requestId = TakeRunningRequest(productId);
    SorrelUtils::LogAttributionRevenue("Revenue", product.metadata.localizedPrice, product.metadata.isoCurrencyCode);
    // A purchase the store hands over again (its start was repeated) replaces the one kept, so it
    // can be booked only once.
    unbooked_.erase(std::remove_if(unbooked_.begin(), unbooked_.end(),
                                   [&product](const StoreProduct& kept) {
                                       // Purchases without a transaction id cannot be told apart,
                                       // so an empty id never replaces a kept one.
                                       return !product.transactionID.empty() &&
                                              kept.transactionID == product.transactionID;
                                   }),
                    unbooked_.end());

    // A subscriber may set off another purchase answer while this one is published, so the outer
    // purchase and its booked mark are saved here and restored afterwards.
    const StoreProduct* outer = processing_;
    const bool outerBooked = processingBooked_;
    processing_ = &product;
    processingBooked_ = false;
    InvokeIAPCallback({PurchaseResultMsg::Succeeded, productId, requestId, product.transactionID});
    // Read before the outer mark is restored, which would overwrite it.
    const bool booked = processingBooked_;
    processing_ = outer;
    processingBooked_ = outerBooked;

    if (booked) return PurchaseProcessingResult::Complete;
    engine::Log::Warning("IAP purchase of " + productId + " kept with the store until it is delivered");
    // A copy is kept, because the store's reference is only relied on during this call.
    unbooked_.push_back(product);
    return PurchaseProcessingResult::Pending;
}

// Books in one of two ways. While the purchase is still being published, only a mark is set, and
// ProcessPurchase turns it into the Complete answer. Later, the kept purchase is looked up and
// confirmed to the store directly. Both ways need the transaction id and the product id to match.
void IAPManager::ConfirmPendingPurchase(const PurchaseResultArgs& args) {
    if (args.msg != PurchaseResultMsg::Succeeded) return;
    if (processing_ && processing_->transactionID == args.transactionId && processing_->definition.id == args.id) {
        processingBooked_ = true;
        return;
    }
    auto kept = std::find_if(unbooked_.begin(), unbooked_.end(), [&args](const StoreProduct& purchase) {
        return purchase.transactionID == args.transactionId && purchase.definition.id == args.id;
    });
    // Confirming the same purchase a second time ends here, as the first time removed it from the
    // list.
    if (kept == unbooked_.end()) return;
    // Copied before the erase, which invalidates the iterator, and erased before the store is
    // called, so a confirmation made from within that call finds nothing left.
    StoreProduct purchase = *kept;
    unbooked_.erase(kept);
    if (controller_) controller_->ConfirmPendingPurchase(purchase);
}

std::vector<IAPManager::PurchaseResultArgs> IAPManager::UnbookedPurchases() const {
    std::vector<PurchaseResultArgs> purchases;
    // Request id 0 is used because the original request, if there was one, has already had its
    // result.
    for (const StoreProduct& purchase : unbooked_)
        purchases.emplace_back(PurchaseResultMsg::Succeeded, purchase.definition.id, 0, purchase.transactionID);
    return purchases;
}

void IAPManager::OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) {
    // The store may name no product; the empty id then matches whichever purchase is running.
    const std::string productId = product ? product->definition.id : std::string();
    const uint64_t requestId = TakeRunningRequest(productId);
    engine::Log::Info(engine::Format("OnPurchaseFailed: FAIL. Product: '{0}', PurchaseFailureReason: {1}", productId,
                                     engine::Enum::GetName(reason)));
    InvokeIAPCallback({ToPurchaseResult(reason), productId, requestId, std::string()});
}

void IAPManager::InvokeIAPCallback(const PurchaseResultArgs& args) {
    if (args.msg == PurchaseResultMsg::Succeeded) RaiseGuarded([&] { iapPackageReadyToSent.OnNext(args); });
    RaiseGuarded([&] { iapPurchaseFinished.OnNext(args); });
    // Looked up only after the events, since a subscriber may have changed the waiting requests,
    // for instance through ForgetRequest.
    auto it = waiting_.find(args.requestId);
    if (it == waiting_.end()) return;
    engine::TaskCompletionSource<PurchaseResultArgs> wait = std::move(it->second);
    // Removed before the result is set: the resumed caller may start a new purchase and change the
    // map, and a later result for this id must find no wait.
    waiting_.erase(it);
    // The waiting payment resumes here, after every subscriber has heard the result.
    wait.TrySetResult(args);
}

const StoreProduct* IAPManager::GetProduct(const std::string& productId) const {
    if (!IsInitialized()) return nullptr;
    // Ids outside the configuration table are refused without asking the store.
    if (std::find(iapKeys.begin(), iapKeys.end(), productId) == iapKeys.end()) return nullptr;
    try {
        return controller_->WithID(productId);
    } catch (const std::exception& error) {
        engine::Log::Error(std::string("products.WithID error:") + error.what());
        return nullptr;
    }
}

bool IAPManager::isSubscription(const std::string& productId) const {
    // Answered from the configuration table, so it works before the store is ready; an unknown id
    // counts as no subscription.
    const IAPConfig* config = GameConfigManager::Instance().iapConfig[productId];
    return config && config->productType == ProductType::Subscription;
}

void IAPManager::RestorePurchase(const std::function<void(bool)>& callback) {
    if (callback) callback(false);
}

bool IAPManager::IsConnected(const std::string& address) const { return !GetHtmlFromUri(address).empty(); }

std::string IAPManager::GetHtmlFromUri(const std::string& address) const {
    return httpClient_ ? ReadPage(*httpClient_, address) : std::string();
}

// Static, so the worker thread can run it without the manager; failures of all kinds come back as
// empty text, never as an exception.
std::string IAPManager::ReadPage(engine::HttpClient& client, const std::string& address) {
    engine::HttpResponse response;
    try {
        engine::HttpRequest request;
        request.url = address;
        request.maxBodyBytes = ProbeLength;
        request.connectTimeoutSeconds = ProbeTimeoutSeconds;
        request.timeoutSeconds = ProbeTimeoutSeconds;
        response = client.Get(request);
    } catch (...) {
        return std::string();
    }
    if (!response.completed || response.statusCode < 200 || response.statusCode > 298) return std::string();
    // An accepted answer gives 80 characters even when the body is shorter: 5 bytes are followed
    // by 75 zeros. An empty body with status 200 therefore still counts as connected.
    std::string page(ProbeLength, '\0');
    // The smaller length keeps the copy inside both the body and the page.
    std::copy_n(response.body.begin(), std::min(response.body.size(), ProbeLength), page.begin());
    return page;
}

}  // namespace plyfold
