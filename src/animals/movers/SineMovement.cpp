/*
 * Places the object at its starting local position plus a sine offset per axis. The offset comes
 * from the engine's absolute time and not from added-up steps, so it does not drift.
 */
#include "animals/movers/SineMovement.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace plyfold {

void SineMovement::Start() { initPosition = transform().localPosition(); }

void SineMovement::Update() {
    // The offset is added to the time and so scaled by speed: at speed 2, objects with offsets 0
    // and 0.5 sway 1 radian apart.
    const float t = static_cast<float>(engine::Time::time()) + offset;
    transform().set_localPosition(initPosition + glm::vec3(std::sin(t * speed.x) * amount.x,
                                                           std::sin(t * speed.y) * amount.y,
                                                           std::sin(t * speed.z) * amount.z));
}

}  // namespace plyfold
