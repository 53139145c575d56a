#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"
#include "economy/config/VirtualItemCostType.h"
#include "foundation/DictionaryStringInt.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct ShopPackageVisualSetupConfig;
struct UnlockConditionConfig;

// A shop package: its price, availability rules, limits and content.
struct ShopPackageConfig : public StaticGameConfig {
    VirtualItemCostType costType = VirtualItemCostType::Free;
    std::string costMetadataId;  // currency key, advert placement or store product id
    BigIntegerWrapper cost;
    bool available = false;
    bool autoHide = false;
    bool showInShop = false;
    std::string packageConditionId;
    std::string substituteId;
    int32_t purchaseLimit = 0;         // below 0 unlimited, 0 never
    int32_t limitRefreshInterval = 0;  // seconds; 0 or less never
    std::string startDate;
    std::string endDate;
    int32_t duration = 0;
    std::string visualSetupId;
    std::string packageIcon;
    int32_t index = 0;  // sort key of the shop list
    int32_t xValue = 0;
    DictionaryStringInt content;  // VirtualItemConfig id to count

    // The currency key, advert placement or store product of the price.
    const std::string& currencyType() const { return costMetadataId; }
    // The records the ids name, looked up at every call; none for an empty or unknown id.
    const UnlockConditionConfig* packageCondition() const;
    const ShopPackageConfig* substitutePackage() const;
    const ShopPackageVisualSetupConfig* visualconfig() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("costType", costType);
        v.Field("costMetadataId", costMetadataId);
        v.Field("cost", cost);
        v.Field("available", available);
        v.Field("autoHide", autoHide);
        v.Field("showInShop", showInShop);
        v.Field("packageConditionId", packageConditionId);
        v.Field("substituteId", substituteId);
        v.Field("purchaseLimit", purchaseLimit);
        v.Field("limitRefreshInterval", limitRefreshInterval);
        v.Field("startDate", startDate);
        v.Field("endDate", endDate);
        v.Field("duration", duration);
        v.Field("visualSetupId", visualSetupId);
        v.Field("packageIcon", packageIcon);
        v.Field("index", index);
        v.Field("xValue", xValue);
        v.Field("content", content);
    }
};

using ShopPackageConfigAsset = DataAsset<ShopPackageConfig>;

}  // namespace plyfold
