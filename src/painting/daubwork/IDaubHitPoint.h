#pragma once

#include "painting/daubwork/DaubHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plyfold {

// Takes point hits from a hit source (brushes).
class IDaubHitPoint {
public:
    virtual ~IDaubHitPoint() = default;
    virtual void HandleHitPoint(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                                const glm::quat& rotation, const DaubHit& hit) = 0;
};

}  // namespace plyfold
