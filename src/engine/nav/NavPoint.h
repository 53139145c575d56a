#pragma once

#include <glm/vec3.hpp>

#include <cstdint>

namespace engine {

// A point on a navigation mesh: where it is, the polygon it lies on and the graph it belongs to.
struct NavPoint {
    glm::vec3 position{0.0f};
    uint64_t polygon = 0;
    int graph = -1;

    bool valid() const { return polygon != 0; }
};

}  // namespace engine
