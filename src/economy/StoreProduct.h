#pragma once

#include "economy/ProductDefinition.h"
#include "economy/ProductMetadata.h"

#include <string>

namespace plyfold {

// A product as the store controller knows it.
struct StoreProduct {
    ProductDefinition definition;
    bool availableToPurchase = false;
    ProductMetadata metadata;
    // The store's id of the purchase being processed; empty outside a purchase.
    std::string transactionID;
};

}  // namespace plyfold
