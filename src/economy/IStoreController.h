#pragma once

#include "economy/StoreProduct.h"

#include <string>
#include <vector>

namespace plyfold {

// The running store service: its products, purchases and confirmations. Main thread only.
class IStoreController {
public:
    virtual ~IStoreController() = default;

    // The product of the catalogue with that id; none when the store does not list it.
    virtual const StoreProduct* WithID(const std::string& productId) const = 0;
    virtual std::vector<const StoreProduct*> AllProducts() const = 0;
    // Starts a purchase; the outcome reaches the listener.
    virtual void InitiatePurchase(const StoreProduct& product) = 0;
    // Confirms a purchase the listener answered Pending, once the game has booked it.
    virtual void ConfirmPendingPurchase(const StoreProduct& product) = 0;
};

}  // namespace plyfold
