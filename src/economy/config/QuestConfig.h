#pragma once

#include "data/config/IIndexedGameConfig.h"
#include "data/config/IndexedDataAsset.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct UnlockConditionConfig;

// One quest of a chain; the quest table is stored sorted by index.
struct QuestConfig : public StaticGameConfig, public IIndexedGameConfig {
    int32_t index = 0;
    std::string unlockId;           // the UnlockConditionConfig that is the quest's goal
    std::string rewardItemId;       // the VirtualItemConfig granted on completion
    std::string group = "default";  // the chain
    bool loop = false;              // a completed looping quest starts over

    int32_t Index() const override { return index; }

    // The goal's condition record; none without an id, or for one the table lacks (logged).
    const UnlockConditionConfig* unlockCondition() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("index", index);
        v.Field("unlockId", unlockId);
        v.Field("rewardItemId", rewardItemId);
        v.Field("group", group);
        v.Field("loop", loop);
    }
};

using QuestConfigAsset = IndexedDataAsset<QuestConfig>;

}  // namespace plyfold
