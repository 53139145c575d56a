#pragma once

#include "engine/core/DateTime.h"
#include "foundation/DateTimeJsonTraits.h"
#include "world/ExplorationState.h"

#include <string>
#include <vector>

namespace plyfold {

// The saved state of one exploration area.
struct ExplorationData {
    // The area id.
    std::string id;
    ExplorationState state = ExplorationState::Idle;
    engine::DateTime startTime;
    // The animal instances sent, in the order the caller gave them.
    std::vector<std::string> animalIds;
    // The chosen option id.
    std::string optionId;
    // The last video speed-up; the zero date-time until the first one.
    engine::DateTime lastSpeedUpTime;

    template <class V>
    void Fields(V& v) {
        v.Field("id", id);
        v.Field("state", state);
        v.Field("startTime", startTime);
        v.Field("animalIds", animalIds);
        v.Field("optionId", optionId);
        v.Field("lastSpeedUpTime", lastSpeedUpTime);
    }
};

}  // namespace plyfold
