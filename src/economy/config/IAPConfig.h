#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/config/ProductType.h"

#include <string>

namespace plyfold {

// A store product; the record id is the product id used everywhere in the game.
struct IAPConfig : public StaticGameConfig {
    std::string appleStoreId;
    std::string googlePlayId;
    ProductType productType = ProductType::Consumable;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("appleStoreId", appleStoreId);
        v.Field("googlePlayId", googlePlayId);
        v.Field("productType", productType);
    }
};

using IAPConfigAsset = DataAsset<IAPConfig>;

}  // namespace plyfold
