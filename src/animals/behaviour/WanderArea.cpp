/*
 * A point counts as inside when the collider's closest point to it lies within 0.00001 of it;
 * without a collider nothing is inside.
 */
#include "animals/behaviour/WanderArea.h"

#include "engine/physics/Collider.h"

#include <glm/geometric.hpp>

#include <cmath>

namespace plyfold {

bool WanderArea::IsInside(const glm::vec3& p) const {
    if (std::isinf(p.x)) return false;
    const engine::Collider* area = areaCollider.get();
    if (!area) return false;
    return glm::distance(area->ClosestPoint(p), p) < 0.00001f;
}

}  // namespace plyfold
