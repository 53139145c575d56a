#pragma once

#include "painting/daubwork/DaubHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plyfold {

// Takes quad hits (two consecutive lines of a stroke).
class IDaubHitQuad {
public:
    virtual ~IDaubHitQuad() = default;
    virtual void HandleHitQuad(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                               const glm::vec3& endPosition, const glm::vec3& position2,
                               const glm::vec3& endPosition2, const glm::quat& rotation, const DaubHit& hit) = 0;
};

}  // namespace plyfold
