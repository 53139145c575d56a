#pragma once

#include "data/GameSaveSection.h"
#include "engine/core/OrderedMap.h"
#include "world/ExplorationData.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the explorations: area id to its state.
struct ExplorationDataCollection : GameSaveSection {
    engine::OrderedMap<std::string, std::shared_ptr<ExplorationData>> explorationData;

    template <class V>
    void Fields(V& v) {
        v.Field("explorationData", explorationData);
    }
};

}  // namespace plyfold
