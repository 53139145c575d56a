/*
 * Plays the store from all sides in one object: it takes the listener and catalogue in Initialize,
 * then hands itself to that listener as both controller and extension provider when the test calls
 * ReportReady. Purchases started through it are only recorded until the test calls Complete or
 * Fail, which call the listener directly on the test's own thread. Initialize has to come first,
 * since it sets the listener and the product list that the answers draw on.
 */
#pragma once

#include "economy/IExtensionProvider.h"
#include "economy/IStoreController.h"
#include "economy/IStoreListener.h"
#include "economy/IStoreService.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace commerce_test {

// A platform store under the test's control: it records what the game asks and answers only when
// the test says so, with any outcome a store can give.
class FakeStoreService : public plyfold::IStoreService,
                         public plyfold::IStoreController,
                         public plyfold::IExtensionProvider,
                         public std::enable_shared_from_this<FakeStoreService> {
public:
    std::vector<plyfold::ProductDefinition> catalogue;
    int initializeCalls = 0;
    // Products the store lists after initialisation; by default every catalogue product, available.
    std::optional<std::vector<plyfold::StoreProduct>> listedProducts;
    std::vector<plyfold::StoreProduct> purchasesStarted;
    std::vector<std::string> confirmed;
    std::vector<plyfold::PurchaseProcessingResult> answers;
    std::string priceText = "$0.99";

    // The product list is rebuilt on each call, so pointers from WithID or AllProducts must not be
    // kept across a second one. Set priceText and listedProducts beforehand for them to take
    // effect.
    void Initialize(std::vector<plyfold::ProductDefinition> products, std::weak_ptr<plyfold::IStoreListener> l) override {
        ++initializeCalls;
        catalogue = std::move(products);
        listener = std::move(l);
        products_.clear();
        // A list that is set but empty means a store that offers nothing; leaving it unset means
        // the whole catalogue.
        if (listedProducts) {
            products_ = *listedProducts;
        } else {
            for (const auto& definition : catalogue) {
                plyfold::StoreProduct product;
                product.definition = definition;
                product.availableToPurchase = true;
                product.metadata = {priceText, 0.99, "USD"};
                products_.push_back(product);
            }
        }
    }

    // Answers of the store service.
    void ReportReady() {
        // Requires the fake to be owned by a shared_ptr; otherwise this throws std::bad_weak_ptr.
        auto self = shared_from_this();
        if (auto target = listener.lock()) target->OnInitialized(self, self);
    }
    void ReportInitializeFailed(plyfold::InitializationFailureReason reason) {
        if (auto target = listener.lock()) target->OnInitializeFailed(reason);
    }
    plyfold::PurchaseProcessingResult Complete(const std::string& productId, const std::string& transaction = "t1") {
        // Works on a copy, so the transaction ID does not stick to the listed product. The product
        // must be listed and the listener alive.
        plyfold::StoreProduct product = *WithID(productId);
        product.transactionID = transaction;
        auto answer = listener.lock()->ProcessPurchase(product);
        answers.push_back(answer);
        return answer;
    }
    void Fail(const std::string& productId, plyfold::PurchaseFailureReason reason) {
        // An empty ID reports a failure without a product; an ID that is not listed also arrives
        // as null.
        if (auto target = listener.lock()) target->OnPurchaseFailed(productId.empty() ? nullptr : WithID(productId), reason);
    }

    const plyfold::StoreProduct* WithID(const std::string& productId) const override {
        for (const auto& product : products_)
            if (product.definition.id == productId) return &product;
        return nullptr;
    }
    std::vector<const plyfold::StoreProduct*> AllProducts() const override {
        std::vector<const plyfold::StoreProduct*> all;
        for (const auto& product : products_) all.push_back(&product);
        return all;
    }
    void InitiatePurchase(const plyfold::StoreProduct& product) override { purchasesStarted.push_back(product); }
    void ConfirmPendingPurchase(const plyfold::StoreProduct& product) override {
        confirmed.push_back(product.transactionID);
    }

    // Held weakly, so the fake does not keep the listener alive.
    std::weak_ptr<plyfold::IStoreListener> listener;

private:
    std::vector<plyfold::StoreProduct> products_;
};

}  // namespace commerce_test
