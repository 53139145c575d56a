#pragma once

#include <glm/glm.hpp>

namespace engine {

class Collider;

// A particle that struck a collider this frame, in world space. The collider pointer is good
// for the frame only.
struct ParticleCollisionEvent {
    glm::vec3 intersection{0.0f};
    glm::vec3 normal{0.0f};
    glm::vec3 velocity{0.0f};  // the particle's velocity as it struck
    Collider* collider = nullptr;
};

}  // namespace engine
