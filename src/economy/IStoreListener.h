#pragma once

#include "economy/InitializationFailureReason.h"
#include "economy/PurchaseFailureReason.h"
#include "economy/PurchaseProcessingResult.h"
#include "economy/StoreProduct.h"

#include <memory>

namespace plyfold {

class IExtensionProvider;
class IStoreController;

// What the store service reports, always on the main thread.
class IStoreListener {
public:
    virtual ~IStoreListener() = default;

    virtual void OnInitialized(std::shared_ptr<IStoreController> controller,
                               std::shared_ptr<IExtensionProvider> extensions) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A paid purchase, also one left unconfirmed by an earlier run.
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product) = 0;
    // product is none when the store names no product.
    virtual void OnPurchaseFailed(const StoreProduct* product, PurchaseFailureReason reason) = 0;
};

}  // namespace plyfold
