#pragma once

#include "data/GameSaveSection.h"
#include "engine/core/OrderedMap.h"

#include <cstdint>
#include <string>

namespace plyfold {

// Save section of the collection book.
struct CollectableDataCollection : GameSaveSection {
    // Collectable id to 1 when unlocked; a missing entry is locked.
    engine::OrderedMap<std::string, int32_t> collectables;
    // Collectable id to true once its reward was claimed.
    engine::OrderedMap<std::string, bool> rewardRecord;

    template <class V>
    void Fields(V& v) {
        v.Field("collectables", collectables);
        v.Field("rewardRecord", rewardRecord);
    }
};

}  // namespace plyfold
