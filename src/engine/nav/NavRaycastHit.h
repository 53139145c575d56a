#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

// What a ray along the navigation mesh (in the ground plane) met: with `hit` false the ray
// reached its end on the mesh and `position` is that end; with `hit` true `position` is where it
// left the walkable area, `normal` the wall's (horizontal) normal. `distance` is along the ray.
struct NavRaycastHit {
    bool hit = false;
    glm::vec3 position{0.0f};
    glm::vec3 normal{0.0f};
    float distance = 0.0f;
    uint64_t polygon = 0;
};

}  // namespace engine
