#pragma once

#include "data/GameSaveSection.h"
#include "engine/core/BigInteger.h"
#include "engine/core/OrderedMap.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "foundation/ReactiveJsonTraits.h"

#include <cstdint>
#include <string>

namespace plyfold {

// Save section of the offline reward.
struct OfflineRewardDataCollection : GameSaveSection {
    // Offline seconds already turned into pending rewards since the last claim.
    PlyfoldReactiveProperty<int64_t> offlineTime{0};
    // Currency key to the pending amount.
    engine::OrderedMap<std::string, engine::BigInteger> rewards;

    template <class V>
    void Fields(V& v) {
        v.Field("offlineTime", offlineTime);
        v.Field("rewards", rewards);
    }
};

}  // namespace plyfold
