#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <string>

namespace plyfold {

struct ItemTypeConfig;

// A material-box item and its weight in the material draw.
struct ItemConfig : public StaticGameConfig {
    std::string itemType;  // the ItemTypeConfig key
    float probability = 0;

    // The row of itemType, looked up at every access; none when it is unknown.
    const ItemTypeConfig* itemTypeConfig() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("itemType", itemType);
        v.Field("probability", probability);
    }
};

using ItemConfigAsset = DataAsset<ItemConfig>;

}  // namespace plyfold
