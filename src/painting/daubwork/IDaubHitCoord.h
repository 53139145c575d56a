#pragma once

#include "painting/daubwork/DaubHit.h"

#include <glm/gtc/quaternion.hpp>

namespace plyfold {

// Takes hits by texture coordinate (fills act on the UV position of the hit).
class IDaubHitCoord {
public:
    virtual ~IDaubHitCoord() = default;
    virtual void HandleHitCoord(bool preview, int priority, float pressure, int seed, const DaubHit& hit,
                                const glm::quat& rotation) = 0;
};

}  // namespace plyfold
