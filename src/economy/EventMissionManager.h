#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The event missions of the event passes. The full version groups the mission configuration by pass key in
// index order and resumes every activated pass.
class EventMissionManager : public Singleton<EventMissionManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
