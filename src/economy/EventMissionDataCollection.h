#pragma once

#include "data/GameSaveSection.h"
#include "economy/EventMissionData.h"
#include "engine/core/OrderedMap.h"

#include <memory>
#include <string>

namespace plyfold {

// Save section of the event missions: one entry per activated pass.
struct EventMissionDataCollection : GameSaveSection {
    engine::OrderedMap<std::string, std::shared_ptr<EventMissionData>> missionData;

    template <class V>
    void Fields(V& v) {
        v.Field("missionData", missionData);
    }
};

}  // namespace plyfold
