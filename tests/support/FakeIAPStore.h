#pragma once

#include "economy/IAPManager.h"

#include <cstdint>
#include <string>
#include <vector>

namespace testing_support {

// The store purchase flow over a fake store, for tests of store prices. Add it to a scene object
// before the first IAPManager::Instance(). Requests wait until the test answers them, unless an
// immediate answer is set (a refusal published before PurchaseItem returns).
class FakeIAPStore : public plyfold::IAPManager {
public:
    struct Request {
        std::string productId;
        uint64_t requestId = 0;
    };

    std::vector<Request> requests;
    bool answerAtOnce = false;
    plyfold::PurchaseResultMsg immediateAnswer = plyfold::PurchaseResultMsg::NotAvailableToPurchase;
    // The product id the immediate answer carries; the store flow names none for some refusals.
    bool immediateAnswerNamesProduct = false;

    // Publishes a result as the store flow does.
    void Publish(const PurchaseResultArgs& args) { InvokeIAPCallback(args); }
    void Answer(const Request& request, plyfold::PurchaseResultMsg msg) {
        Publish({msg, request.productId, request.requestId});
    }

protected:
    void StartPurchase(const std::string& productId, uint64_t requestId) override {
        requests.push_back({productId, requestId});
        if (answerAtOnce)
            Publish({immediateAnswer, immediateAnswerNamesProduct ? productId : std::string(), requestId});
    }
};

}  // namespace testing_support
