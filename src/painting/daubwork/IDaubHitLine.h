#pragma once

#include "painting/daubwork/DaubHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plyfold {

// Takes line hits (two connected points of a stroke).
class IDaubHitLine {
public:
    virtual ~IDaubHitLine() = default;
    virtual void HandleHitLine(bool preview, int priority, float pressure, int seed, const glm::vec3& position,
                               const glm::vec3& endPosition, const glm::quat& rotation, const DaubHit& hit) = 0;
};

}  // namespace plyfold
