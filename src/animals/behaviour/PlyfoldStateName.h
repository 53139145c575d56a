#pragma once

namespace plyfold {

// State names for code that compares them with the machine's state.
struct PlyfoldStateName {
    static constexpr const char* Idle = "Idle";
    static constexpr const char* Wander = "Wander";
    static constexpr const char* WalkingToTarget = "WalkingToTarget";
    static constexpr const char* InteractWithTarget = "InteractWithTarget";
    static constexpr const char* FindTarget = "FindTarget";
    static constexpr const char* WanderRest = "WanderRest";
};

}  // namespace plyfold
