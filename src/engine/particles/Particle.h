#pragma once

#include "engine/ui/Color.h"

#include <glm/glm.hpp>

namespace engine {

// One live particle. Position and velocity are in the system's simulation space (its local
// space, or the world).
struct Particle {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    float age = 0;       // seconds lived
    float lifetime = 1;  // seconds it lives in all
    float startSize = 1;
    Color startColor;

    float normalizedAge() const { return lifetime > 0 ? age / lifetime : 1.0f; }
};

}  // namespace engine
