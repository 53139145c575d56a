#pragma once

#include <glm/vec3.hpp>

namespace plyfold {

// Arrival that belongs to the controller's current request.
struct TargetReachedEventArgs {
    glm::vec3 target{0.0f};
    int pathRequestId = -1;  // the controller's pathRequestId at arrival
};

}  // namespace plyfold
