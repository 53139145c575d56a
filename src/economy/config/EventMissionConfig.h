#pragma once

#include "data/config/DataAsset.h"
#include "data/config/IIndexedGameConfig.h"
#include "data/config/StaticGameConfig.h"

#include <cstdint>
#include <string>

namespace plyfold {

struct UnlockConditionConfig;

// One mission of an event pass's chain, ordered by index within the pass.
struct EventMissionConfig : public StaticGameConfig, public IIndexedGameConfig {
    std::string group;  // the pass key
    int32_t index = 0;
    std::string unlockId;  // the UnlockConditionConfig that is the mission's goal
    std::string rewardId;  // the VirtualItemConfig granted on completion
    bool loop = false;

    int32_t Index() const override { return index; }

    // The goal's condition record; none without an id, or for one the table lacks (logged).
    const UnlockConditionConfig* unlockCondition() const;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("group", group);
        v.Field("index", index);
        v.Field("unlockId", unlockId);
        v.Field("rewardId", rewardId);
        v.Field("loop", loop);
    }
};

using EventMissionConfigAsset = DataAsset<EventMissionConfig>;

}  // namespace plyfold
