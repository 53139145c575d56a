#pragma once

#include "animals/PlyfoldAnimalMergeCost.h"
#include "economy/Currency.h"
#include "economy/config/VirtualItemCostType.h"

#include <string>

namespace plyfold {

// The universal price. The flags say what is paid; the payment takes only the first that is set,
// in the order currency, animals, video, store purchase.
struct VirtualItemCost {
    VirtualItemCostType virtualItemCostType = VirtualItemCostType::Free;
    // With the Currency flag.
    Currency currencyCost;
    // With the Animal flag.
    PlyfoldAnimalMergeCost animalMergeCost;
    // The advert placement of a Video price, the store product of an IAP price.
    std::string metadataId;

    bool Has(VirtualItemCostType flag) const {
        return (static_cast<int32_t>(virtualItemCostType) & static_cast<int32_t>(flag)) != 0;
    }
};

}  // namespace plyfold
