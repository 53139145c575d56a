#pragma once

#include "data/GameSaveSection.h"
#include "economy/QuestData.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the quests: group to the position of its chain.
struct QuestDataCollection : GameSaveSection {
    engine::OrderedMap<std::string, std::shared_ptr<QuestData>> questData;

    template <class V>
    void Fields(V& v) {
        v.Field("questData", questData);
    }
};

}  // namespace plyfold
