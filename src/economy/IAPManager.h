#pragma once

#include "economy/PurchaseResultMsg.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"

#include <cstdint>
#include <string>
#include <unordered_map>

namespace plyfold {

// The store purchase flow: a purchase request and the publishing of its results.
// Stub (no store service, so every request is answered IAPNotInitialized): the full version adds
// the catalogue from the IAP table, the platform store service with its callbacks, the
// connectivity probe, the revenue report and the product lookups.
//
// Every purchase is one request with its own id, and every result of it carries that id (also
// the refusals published before PurchaseItem returns, and the ones that name no product). A
// caller waits for the result of its own request, so a second request for the same product, or
// a result without a product id, never answers somebody else's wait.
class IAPManager : public Singleton<IAPManager> {
public:
    struct PurchaseResultArgs {
        PurchaseResultMsg msg = PurchaseResultMsg::Unknown;
        // The product id, or empty where a result names no product.
        std::string id;
        // The request the result answers; 0 for results of no request (initialisation).
        uint64_t requestId = 0;
    };

    struct PurchaseRequest {
        uint64_t requestId = 0;
        // Ends with the first result published for the request.
        engine::Task<PurchaseResultArgs> result;
    };

    // A purchase succeeded; raised before iapPurchaseFinished.
    engine::rx::Subject<PurchaseResultArgs> iapPackageReadyToSent;
    // Every result, success or failure.
    engine::rx::Subject<PurchaseResultArgs> iapPurchaseFinished;

    // Starts a purchase of the product. The request's result is also published on the events.
    PurchaseRequest PurchaseItem(const std::string& productId);
    // The caller stopped waiting (it timed out): a late result of the request is only published.
    void ForgetRequest(uint64_t requestId);

protected:
    // The store side of one request; every result must reach InvokeIAPCallback with the request's
    // id. Without a store service the purchase cannot start.
    virtual void StartPurchase(const std::string& productId, uint64_t requestId);

    // Publishes a result: iapPackageReadyToSent first when it succeeded, then iapPurchaseFinished,
    // then it ends the request's wait. A subscriber that throws is logged as "IAP callback error:"
    // with the exception text and keeps neither the other event nor the waiting request from
    // hearing the result.
    void InvokeIAPCallback(const PurchaseResultArgs& args);

private:
    uint64_t lastRequestId_ = 0;
    std::unordered_map<uint64_t, engine::TaskCompletionSource<PurchaseResultArgs>> waiting_;
};

}  // namespace plyfold
