#pragma once

#include "data/config/DataAsset.h"
#include "data/config/StaticGameConfig.h"
#include "engine/core/OrderedMap.h"
#include "foundation/DictionaryIntString.h"

#include <cstdint>
#include <string>

namespace plyfold {

// An animal interaction with numbered slots; the first slot is the animal that starts it.
struct InteractionConfig : public StaticGameConfig {
    std::string interactionId;
    int32_t actionIndex = 0;
    DictionaryIntString
        participators;  // trigger index to the interaction id of the kind taking that slot, in slot order

    // Interaction id to the number of slots of `participators` naming it; built by Initialize.
    engine::OrderedMap<std::string, int32_t> participatorGroup;

    void Initialize() override;

    template <class V>
    void Fields(V& v) {
        StaticGameConfig::Fields(v);
        v.Field("interactionId", interactionId);
        v.Field("actionIndex", actionIndex);
        v.Field("participators", participators);
    }
};

using InteractionConfigAsset = DataAsset<InteractionConfig>;

}  // namespace plyfold
