#pragma once

#include "economy/config/ProductType.h"
#include "engine/core/OrderedMap.h"

#include <string>

namespace plyfold {

// One product of the store catalogue: the game's product id, its kind and its id in each store.
struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
    // Store name ("GooglePlay", "AppleAppStore") to the product's id in that store.
    engine::OrderedMap<std::string, std::string> storeSpecificIds;
};

}  // namespace plyfold
