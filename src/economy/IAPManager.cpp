#include "economy/IAPManager.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"

#include <exception>
#include <utility>

namespace plyfold {

namespace {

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

}  // namespace

IAPManager::PurchaseRequest IAPManager::PurchaseItem(const std::string& productId) {
    const uint64_t requestId = ++lastRequestId_;
    engine::TaskCompletionSource<PurchaseResultArgs> wait;
    waiting_.emplace(requestId, wait);
    PurchaseRequest request{requestId, wait.GetTask()};
    StartPurchase(productId, requestId);
    return request;
}

void IAPManager::ForgetRequest(uint64_t requestId) { waiting_.erase(requestId); }

void IAPManager::StartPurchase(const std::string& productId, uint64_t requestId) {
    InvokeIAPCallback({PurchaseResultMsg::IAPNotInitialized, productId, requestId});
}

void IAPManager::InvokeIAPCallback(const PurchaseResultArgs& args) {
    if (args.msg == PurchaseResultMsg::Succeeded) RaiseGuarded([&] { iapPackageReadyToSent.OnNext(args); });
    RaiseGuarded([&] { iapPurchaseFinished.OnNext(args); });
    auto it = waiting_.find(args.requestId);
    if (it == waiting_.end()) return;
    engine::TaskCompletionSource<PurchaseResultArgs> wait = std::move(it->second);
    waiting_.erase(it);
    // The waiting payment resumes here, after every subscriber has heard the result.
    wait.TrySetResult(args);
}

}  // namespace plyfold
