#pragma once

#include "economy/IExtensionProvider.h"
#include "economy/IStoreController.h"
#include "economy/IStoreService.h"
#include "economy/StoreProduct.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

class IStoreListener;

// The store of the desktop build, which has no platform store: it reports ready at once, lists
// every catalogue product as available at the same price text, and completes every purchase of
// a catalogue product on the next frame without charging anything. A purchase the game leaves
// unconfirmed is handed over again at the next initialisation, as a platform store does.
class DesktopStoreService : public IStoreService,
                            public IStoreController,
                            public IExtensionProvider,
                            public std::enable_shared_from_this<DesktopStoreService> {
public:
    explicit DesktopStoreService(std::string priceText = "0.00", std::string isoCurrencyCode = "USD");

    void Initialize(std::vector<ProductDefinition> catalogue, std::weak_ptr<IStoreListener> listener) override;

    const StoreProduct* WithID(const std::string& productId) const override;
    std::vector<const StoreProduct*> AllProducts() const override;
    void InitiatePurchase(const StoreProduct& product) override;
    void ConfirmPendingPurchase(const StoreProduct& product) override;

    // Purchases answered Pending and not yet confirmed.
    const std::vector<StoreProduct>& unconfirmedPurchases() const { return unconfirmed_; }

private:
    void Process(StoreProduct purchase);

    std::string priceText_;
    std::string isoCurrencyCode_;
    std::vector<StoreProduct> products_;
    std::vector<StoreProduct> unconfirmed_;
    std::weak_ptr<IStoreListener> listener_;
    uint64_t lastTransaction_ = 0;
};

}  // namespace plyfold
