#pragma once

#include "animals/behaviour/PlyfoldMovementAction.h"

#include <functional>
#include <optional>

namespace plyfold {

// Wander: one leg to a random point the animal can reach, weighted by area so every part of the
// reachable ground is equally likely; every leg makes the animal more tired.
class PlyfoldWanderAction : public PlyfoldMovementAction {
public:
    // A random point of the island the animal lives on, for flying kinds; none when it has no
    // island (it then wanders over the navigation mesh). Set by the animal entities.
    static std::function<std::optional<glm::vec3>(PlyfoldBehaviour&)> islandPosition;

    int wanderDistance() const;
    int tirednessEndurance() const;
    float restIntervalMin() const;
    float restIntervalMax() const;

    void OnEnter() override;
    engine::Task<glm::vec3> GetDestination() override;
    void SearchPath() override;
    void OnPathCompleted(bool success) override;
};

}  // namespace plyfold
