#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

namespace plyfold {

// A kind of material-box item and what one piece sells for.
struct ItemTypeConfig : public StaticGameConfig {
    double priceMultilpier = 0;  // seconds of coin income one piece is worth (stored under this spelling)

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("priceMultilpier", priceMultilpier);
    }
};

using ItemTypeConfigAsset = DataAsset<ItemTypeConfig>;

}  // namespace plyfold
