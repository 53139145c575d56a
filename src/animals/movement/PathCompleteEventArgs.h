#pragma once

#include <glm/vec3.hpp>

#include <vector>

namespace plyfold {

// The end of a followed path (or a forced arrival).
struct PathCompleteEventArgs {
    glm::vec3 target{0.0f};             // the endpoint of the followed path
    std::vector<glm::vec3> richPath;  // the followed path's corners
};

}  // namespace plyfold
