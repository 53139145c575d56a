#pragma once

#include "engine/scene/Transform.h"

namespace plyfold {

// Moves a node along one world axis, leaving the other two coordinates.
class TransformUtil {
public:
    static void IncrementPositionX(engine::Transform& t, float incrementX);
    static void IncrementPositionY(engine::Transform& t, float incrementY);
    static void IncrementPositionZ(engine::Transform& t, float incrementZ);
};

}  // namespace plyfold
