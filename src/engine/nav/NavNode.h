#pragma once

#include <cstdint>

namespace engine {

// A polygon reached by a reachable-area search: its surface area (so callers can pick among
// nodes by area) and the path cost from the start, in world units of path length.
struct NavNode {
    uint64_t polygon = 0;
    int graph = -1;
    float area = 0.0f;
    float cost = 0.0f;
};

}  // namespace engine
