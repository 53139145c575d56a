/*
 * Works the centre back from the starting position and angle t, then advances t each frame and
 * puts the object at the matching point of the circle.
 */
#include "animals/movers/CircleMovement.h"

#include "engine/core/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

namespace plyfold {

void CircleMovement::Start() {
    center = transform().position() - glm::vec3(std::sin(t), 0, std::cos(t)) * radius;
}

void CircleMovement::Update() {
    if (radius == 0) return;
    // Dividing by the radius turns speed into an angle: speed 2 at radius 4 is 0.5 radians per
    // second. A zero radius has already returned above.
    t += static_cast<float>(engine::Time::deltaTime()) * speed / radius;
    const glm::vec3 p = center + glm::vec3(std::sin(t), 0, std::cos(t)) * radius;
    // Must come before the move: afterwards p is the object's own position and gives no direction
    // to look in.
    if (lookAt) transform().LookAt(p);
    transform().set_position(p);
}

}  // namespace plyfold
