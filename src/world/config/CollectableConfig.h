#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

// An entry of the collection book; the record id is the collectable id.
struct CollectableConfig : public StaticGameConfig {
    std::string unlockId;
    std::string rewardId;  // paid once when claimed; empty for none
    int32_t index = 0;     // position in the book

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("unlockId", unlockId);
        v.Field("rewardId", rewardId);
        v.Field("index", index);
    }
};

using CollectableConfigAsset = DataAsset<CollectableConfig>;

}  // namespace plyfold
