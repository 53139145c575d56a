/*
 * Flies an animal straight to its destination over the ground plane. A search only stores the
 * destination as the steering point and lets the animal move; each step then turns that point into
 * a velocity, a position and a heading, until the distance falls to endReachedDistance and the
 * base class reports arrival.
 */
#include "animals/movement/FlyingMovementController.h"

#include "engine/scene/Transform.h"

#include <glm/geometric.hpp>
#include <glm/gtc/constants.hpp>

#include <algorithm>
#include <cmath>

namespace plyfold {

namespace {

bool Valid(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

}  // namespace

void FlyingMovementController::OnCreated() {
    MovementController::OnCreated();
    useRVOController = false;
}

int FlyingMovementController::TrySearchPath() {
    SearchPath();
    // No request is made, so there is no id to wait for. Arrival is still reported, because
    // ForceReachTarget sets the followed id to this same value and OnEndOfPath accepts it.
    return INVALID_PATH_REQUEST_ID;
}

void FlyingMovementController::SearchPath() {
    pathCompleted_ = false;
    canMove = true;
    steering_ = destination;
}

void FlyingMovementController::MovementStep(float deltaTime, glm::vec3& nextPosition, glm::quat& nextRotation) {
    const glm::vec3 position = targetTransform().position();
    const float d = std::hypot(position.x - destination.x, position.z - destination.z);
    if (!Valid(steering_) || (d <= endReachedDistance && !pathCompleted_)) {
        ForceReachTarget();
        return;
    }
    const glm::vec2 p(position.x, position.z);
    const glm::vec2 s(steering_.x, steering_.z);
    const glm::vec2 dir = s - p;
    const float dirLength = glm::length(dir);
    const glm::vec2 heading = dirLength > 1e-6f ? dir / dirLength : glm::vec2(0.0f);
    glm::vec2 targetVelocity = heading * maxSpeed;
    if (d - endReachedDistance < 0.1f && slowdownTime > 0) targetVelocity = glm::vec2(0.0f);
    // Steer towards the wanted velocity, no faster than the acceleration allows.
    glm::vec2 velocity(this->velocity().x, this->velocity().z);
    glm::vec2 change = targetVelocity - velocity;
    const float maxChange = acceleration * deltaTime;
    if (glm::length(change) > maxChange && maxChange > 0) change = glm::normalize(change) * maxChange;
    velocity += change;
    float slowdown = 1.0f;
    // The speed limit falls with the square root of the distance: at maxSpeed 2 and slowdownTime 1
    // the slowing starts 2 units away, and at 0.5 units the factor is 0.5, a limit of 1.
    if (slowdownTime > 0 && maxSpeed > 0 && d < maxSpeed * slowdownTime) slowdown = std::sqrt(d / (maxSpeed * slowdownTime));
    const float limit = maxSpeed * slowdown;
    if (glm::length(velocity) > limit && glm::length(velocity) > 0) velocity *= limit / glm::length(velocity);
    set_velocity({velocity.x, 0.0f, velocity.y});
    glm::vec2 step = velocity * deltaTime;
    // A long frame must not carry the animal past the destination.
    if (glm::length(step) > d && glm::length(step) > 0) step *= d / glm::length(step);
    if (glm::length(step) > 1e-6f) {
        const float wanted = std::atan2(step.x, step.y);
        const glm::vec3 forward = nextRotation * glm::vec3(0, 0, 1);
        const float current = std::atan2(forward.x, forward.z);
        // Wraps the difference so that the turn goes the short way round: 350 degrees becomes -10.
        const float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
        const float maxTurn = glm::radians(rotationSpeed) * deltaTime;
        nextRotation = glm::normalize(glm::angleAxis(current + std::clamp(turn, -maxTurn, maxTurn), glm::vec3(0, 1, 0)));
    }
    // A flight keeps its height: no ground to follow.
    nextPosition = position + glm::vec3(step.x, 0.0f, step.y);
}

}  // namespace plyfold
