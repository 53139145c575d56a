#include "animals/movers/DestinationMover.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace plyfold {

void DestinationMover::UpdateAction() {
    GetDestination();
    if (std::isinf(destination.x)) return;
    const float dt = static_cast<float>(engine::Time::deltaTime());
    const glm::vec3 offset = destination - transform().position();
    const float distance = glm::length(offset);
    if (distance > 0) {
        glm::vec3 v = offset / distance * speed * dt;
        // No overshoot: a step longer than what is left ends on the destination.
        if (glm::length(v) > distance) v = offset;
        TurnThenMove(v, dt);
    }
    if (glm::distance(transform().position(), destination) < 0.1f) destination = glm::vec3(kNone);
}

}  // namespace plyfold
