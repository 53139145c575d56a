#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "economy/BigIntegerWrapper.h"
#include "economy/config/VirtualItemType.h"

#include <string>

namespace plyfold {

// A reward by id: what it grants and how much.
struct VirtualItemConfig : public StaticGameConfig {
    VirtualItemType type = VirtualItemType::Currency;
    std::string metadataString;  // a currency key, a configuration id or a bundle's JSON
    BigIntegerWrapper quantity;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("type", type);
        v.Field("metadataString", metadataString);
        v.Field("quantity", quantity);
    }
};

using VirtualItemConfigAsset = DataAsset<VirtualItemConfig>;

}  // namespace plyfold
