/*
 * Sums the 3D distances between neighbouring corners; fewer than two corners give 0.
 */
#include "engine/nav/NavPath.h"

#include <glm/geometric.hpp>

namespace engine {

float NavPath::Length() const {
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

}  // namespace engine
