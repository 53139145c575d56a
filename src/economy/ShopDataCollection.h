#pragma once

#include "data/GameSaveSection.h"
#include "economy/ShopPackageData.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// Save section of the shop.
struct ShopDataCollection : GameSaveSection {
    std::string randomRecipeId;
    int64_t randomRecipeTime = 0;
    // Package id to its purchase state.
    engine::OrderedMap<std::string, std::shared_ptr<ShopPackageData>> shopPackageData;
    // Store-bought packages whose content is not yet delivered, oldest first.
    std::vector<std::string> pendingShopPackages;

    template <class V>
    void Fields(V& v) {
        v.Field("randomRecipeId", randomRecipeId);
        v.Field("randomRecipeTime", randomRecipeTime);
        v.Field("shopPackageData", shopPackageData);
        v.Field("pendingShopPackages", pendingShopPackages);
    }
};

}  // namespace plyfold
