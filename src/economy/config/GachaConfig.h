#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "foundation/DictionaryStringInt.h"

namespace plyfold {

// A gacha: its pulls and how many of each.
struct GachaConfig : public StaticGameConfig {
    DictionaryStringInt gachaPullDict;  // GachaPullConfig id to number of pulls, in stored order

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("gachaPullDict", gachaPullDict);
    }
};

using GachaConfigAsset = DataAsset<GachaConfig>;

}  // namespace plyfold
