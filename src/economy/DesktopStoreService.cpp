/*
 * Plays a platform store in memory. Initialize fills the product list, presents the store to the
 * listener and then replays the purchases still held. A purchase goes from InitiatePurchase
 * through a short wait to Process, which offers it to the listener and holds it when the answer is
 * Pending; ConfirmPendingPurchase releases it. The object must be owned by a shared_ptr, since it
 * hands out shared and weak references to itself.
 */
#include "economy/DesktopStoreService.h"

#include "economy/IStoreListener.h"
#include "engine/tasks/Task.h"
#include "engine/tasks/TaskScheduler.h"

#include <algorithm>
#include <utility>

namespace plyfold {

namespace {

// Waits one frame, like a platform store that answers later; without an engine (content tools)
// it answers at once.
engine::Task<void> AnswerNextFrame(std::weak_ptr<DesktopStoreService> store, std::function<void()> answer) {
    // Both parameters are taken by value, so the coroutine still owns them after the wait.
    if (engine::TaskScheduler::CurrentOrNull()) co_await engine::NextFrame();
    if (store.lock()) answer();
}

}  // namespace

DesktopStoreService::DesktopStoreService(std::string priceText, std::string isoCurrencyCode)
    : priceText_(std::move(priceText)), isoCurrencyCode_(std::move(isoCurrencyCode)) {}

void DesktopStoreService::Initialize(std::vector<ProductDefinition> catalogue, std::weak_ptr<IStoreListener> listener) {
    listener_ = std::move(listener);
    products_.clear();
    for (ProductDefinition& definition : catalogue) {
        StoreProduct product;
        product.definition = std::move(definition);
        product.availableToPurchase = true;
        product.metadata.localizedPriceString = priceText_;
        product.metadata.localizedPrice = 0;
        product.metadata.isoCurrencyCode = isoCurrencyCode_;
        products_.push_back(std::move(product));
    }
    // With no live listener the products are listed, but held purchases stay put for a later call.
    std::shared_ptr<IStoreListener> target = listener_.lock();
    if (!target) return;
    std::shared_ptr<DesktopStoreService> self = shared_from_this();
    target->OnInitialized(self, self);
    // Purchases an earlier run left unconfirmed are handed over again.
    std::vector<StoreProduct> unconfirmed = std::move(unconfirmed_);
    // Process may append to unconfirmed_ while the loop below runs, so the loop walks a separate,
    // moved-out list.
    unconfirmed_.clear();
    for (StoreProduct& purchase : unconfirmed) Process(std::move(purchase));
}

// The pointer leads into products_ and goes stale when Initialize rebuilds that list.
const StoreProduct* DesktopStoreService::WithID(const std::string& productId) const {
    for (const StoreProduct& product : products_)
        if (product.definition.id == productId) return &product;
    return nullptr;
}

std::vector<const StoreProduct*> DesktopStoreService::AllProducts() const {
    std::vector<const StoreProduct*> all;
    for (const StoreProduct& product : products_) all.push_back(&product);
    return all;
}

void DesktopStoreService::InitiatePurchase(const StoreProduct& product) {
    // Works on a copy, so the listed product gets no transaction id and the caller's reference
    // need not last until the answer.
    StoreProduct purchase = product;
    purchase.transactionID = "desktop-" + std::to_string(++lastTransaction_);
    std::weak_ptr<DesktopStoreService> weak = weak_from_this();
    auto answer = [weak, purchase]() {
        if (std::shared_ptr<DesktopStoreService> self = weak.lock()) self->Process(purchase);
    };
    AnswerNextFrame(weak, answer).Forget();
}

void DesktopStoreService::Process(StoreProduct purchase) {
    std::shared_ptr<IStoreListener> target = listener_.lock();
    // An expired listener counts like Pending: the purchase is kept for the next Initialize.
    if (!target || target->ProcessPurchase(purchase) == PurchaseProcessingResult::Pending)
        unconfirmed_.push_back(std::move(purchase));
}

void DesktopStoreService::ConfirmPendingPurchase(const StoreProduct& product) {
    // Matching on the transaction keeps two open purchases of one product apart; an unknown id
    // changes nothing.
    auto confirmed = std::find_if(unconfirmed_.begin(), unconfirmed_.end(), [&product](const StoreProduct& purchase) {
        return purchase.transactionID == product.transactionID;
    });
    if (confirmed != unconfirmed_.end()) unconfirmed_.erase(confirmed);
}

}  // namespace plyfold
