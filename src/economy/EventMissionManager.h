#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// The event missions of the event passes.
// Stub: the full version groups the mission configuration by pass key in index order, resumes
// every activated pass, records the current mission's counters and completes missions.
class EventMissionManager : public Singleton<EventMissionManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}

    // Creates the pass's saved chain when it has none yet; nothing for an active pass.
    void ActivateEventMissionPass(const std::string& eventPassKey);
};

}  // namespace plyfold
