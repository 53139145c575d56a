/*
 * Declares the callback that receives a triangle hit; corners, rotation and hit arrive by
 * reference, so an implementer should copy whatever it keeps after the call.
 */
#pragma once

#include "painting/daubwork/DaubHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace plyfold {

// Takes triangle hits (three world corners).
class IDaubHitTriangle {
public:
    virtual ~IDaubHitTriangle() = default;
    virtual void HandleHitTriangle(bool preview, int priority, float pressure, int seed, const glm::vec3& a,
                                   const glm::vec3& b, const glm::vec3& c, const glm::quat& rotation,
                                   const DaubHit& hit) = 0;
};

}  // namespace plyfold
