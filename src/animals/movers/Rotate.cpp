/*
 * Turns the object each frame by rotateEuler times rotateSpeed degrees per second; the defaults
 * give one full turn about its own z axis every second.
 */
#include "animals/movers/Rotate.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

namespace plyfold {

void Rotate::Update() {
    const glm::vec3 degrees = rotateEuler * rotateSpeed * static_cast<float>(engine::Time::deltaTime());
    transform().set_localRotation(transform().localRotation() * glm::quat(glm::radians(degrees)));
}

}  // namespace plyfold
