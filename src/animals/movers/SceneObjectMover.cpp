/*
 * Spends a mover's frame on either turning or moving. While the heading is off, the step v is
 * dropped and not saved up, so the subclass has to offer a fresh step on the next frame.
 */
#include "animals/movers/SceneObjectMover.h"

#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {

// Zero degrees is +z and 90 is +x, which matches the (0, 0, 1) forward axis used below; height is
// ignored.
float YawDegrees(const glm::vec3& forward) { return glm::degrees(std::atan2(forward.x, forward.z)); }

}  // namespace

void SceneObjectMover::TurnThenMove(const glm::vec3& v, float deltaTime) {
    engine::Transform& t = transform();
    // A purely vertical step has no heading, so it moves at once.
    if (rotation && (v.x != 0 || v.z != 0)) {
        const float wanted = YawDegrees(v);
        const float current = YawDegrees(t.rotation() * glm::vec3(0, 0, 1));
        const float difference = wanted - current;
        if (std::abs(difference) >= 1.0f) {
            // The shorter way round; the plain difference decides whether to turn at all.
            float turn = std::remainder(difference, 360.0f);
            const float maxTurn = rotationSpeed * deltaTime;
            // With 360 degrees per second and 0.02 s the limit is 7.2. From heading 170 to a
            // wanted -170 the difference is -340, the remainder 20, the clamped turn 7.2, and the
            // new heading 177.2.
            turn = std::clamp(turn, -maxTurn, maxTurn);
            // Rebuilt from yaw alone, so any pitch or roll the object had is lost on a turn.
            t.set_rotation(glm::angleAxis(glm::radians(current + turn), glm::vec3(0, 1, 0)));
            return;
        }
    }
    t.set_position(t.position() + v);
}

}  // namespace plyfold
