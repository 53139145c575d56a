/*
 * Turns a destination into frame-by-frame movement. Update queues a path request when one is due,
 * and the service later answers through a callback that hands a found path to FollowPath.
 * MovementStep then walks the corners from corner_ on, steering velocity_ towards the current one,
 * and FinalMovement turns that velocity into a position, a heading and a height from the mesh.
 * ticket_ is non-zero just while a request is in flight, and the old path stays in use meanwhile.
 */
#include "engine/nav/NavPathFollower.h"

#include "engine/Engine.h"
#include "engine/core/Time.h"
#include "engine/nav/NavAvoidanceAgent.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavigationService.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

bool Valid(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
float Planar(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

NavPathFollower::~NavPathFollower() { CancelRequest(); }

Transform& NavPathFollower::movedTransform() const { return moved_ ? *moved_ : transform(); }

NavAvoidanceAgent* NavPathFollower::avoidance() const { return GetComponent<NavAvoidanceAgent>(); }

void NavPathFollower::OnDisabled() { CancelRequest(); }

int NavPathFollower::RequestPath(int requestId, std::function<void(const NavPath&)> done) {
    CancelRequest();
    if (!Valid(destination)) return 0;
    lastRequestTime_ = Engine::Current().time().time;
    // The answer may come after this component is gone: it checks its own ticket through a handle.
    Ref<NavPathFollower> self(this);
    ticket_ = Engine::Current().navigation().RequestPath(
        movedTransform().position(), destination,
        [self, done = std::move(done)](const NavPath& path) {
            NavPathFollower* follower = self.get();
            // An answer to a superseded request fails this test and leaves the follower alone,
            // though its `done` still runs.
            if (follower && follower->ticket_ == path.ticket) {
                // Cleared before OnPathAnswer, so an override may queue the next request from
                // there.
                follower->ticket_ = 0;
                if (path.status != NavPathStatus::Cancelled) follower->OnPathAnswer(path);
            }
            if (done) done(path);
        },
        requestId);
    return ticket_;
}

void NavPathFollower::CancelRequest() {
    if (!ticket_) return;
    int ticket = ticket_;
    // Cancel runs the callback at once; with ticket_ already 0 it is taken for a stale answer.
    ticket_ = 0;
    if (NavigationService* service = NavigationService::CurrentOrNull()) service->Cancel(ticket);
}

bool NavPathFollower::pathPending() const { return ticket_ != 0; }

glm::vec3 NavPathFollower::steeringTarget() const {
    return corner_ < corners_.size() ? corners_[corner_] : glm::vec3(kNone);
}

float NavPathFollower::remainingDistance() const {
    if (corner_ >= corners_.size()) return 0.0f;
    float d = glm::distance(movedTransform().position(), corners_[corner_]);
    for (size_t i = corner_ + 1; i < corners_.size(); ++i) d += glm::distance(corners_[i - 1], corners_[i]);
    return d;
}

void NavPathFollower::ClearPath() {
    corners_.clear();
    corner_ = 0;
    reachedEnd_ = false;
}

bool NavPathFollower::ShouldRecalculatePath() const {
    return canSearch && Valid(destination) && !pathPending() &&
           Engine::Current().time().time - lastRequestTime_ >= repathInterval;
}

void NavPathFollower::SearchPath() { RequestPath(followedRequestId_); }

void NavPathFollower::OnPathAnswer(const NavPath& path) {
    // A failed search keeps the path already being followed.
    if (path.found()) FollowPath(path, path.requestId);
}

void NavPathFollower::FollowPath(const NavPath& path, int requestId) {
    corners_ = path.corners;
    followedRequestId_ = requestId;
    reachedEnd_ = false;
    // The first corner is the start itself.
    corner_ = corners_.size() > 1 ? 1 : 0;
}

void NavPathFollower::Update() {
    if (ShouldRecalculatePath()) SearchPath();
    if (!canMove) return;
    float dt = static_cast<float>(Engine::Current().time().deltaTime);
    if (dt <= 0.0f) return;
    Transform& t = movedTransform();
    glm::vec3 next = t.position();
    glm::quat rotation = t.rotation();
    // next and rotation start as the current pose, so a step that returns early leaves the
    // transform where it is.
    MovementStep(dt, next, rotation);
    t.SetPositionAndRotation(next, rotation);
}

void NavPathFollower::MovementStep(float deltaTime, glm::vec3& nextPosition, glm::quat& nextRotation) {
    glm::vec3 position = movedTransform().position();
    if (corner_ >= corners_.size() || reachedEnd_) {
        velocity_ = glm::vec3(0.0f);
        return;
    }
    // Corners within reach are passed; the last one only at the end distance.
    while (corner_ + 1 < corners_.size() && Planar(position, corners_[corner_]) <= std::max(0.05f, radius * 0.2f)) ++corner_;
    const glm::vec3& end = corners_.back();
    // The distance runs along the remaining corners, so braking starts before the true end and not
    // at each bend.
    float distanceToEnd = Planar(position, corners_[corner_]);
    for (size_t i = corner_ + 1; i < corners_.size(); ++i) distanceToEnd += Planar(corners_[i - 1], corners_[i]);
    if (corner_ + 1 == corners_.size() && Planar(position, end) <= endReachedDistance) {
        // Set before the hook, so OnEndOfPath may take a new path and have the flag cleared by
        // FollowPath.
        reachedEnd_ = true;
        velocity_ = glm::vec3(0.0f);
        OnEndOfPath();
        return;
    }
    glm::vec3 dir = corners_[corner_] - position;
    dir.y = 0.0f;
    float len = glm::length(dir);
    if (len > 1e-5f) dir /= len;
    float slowdown = 1.0f;
    // With maxSpeed 1 and slowdownTime 0.5 braking covers the last 0.5 units; 0.125 from the end
    // the factor is sqrt(0.25) = 0.5. A maxSpeed of 0 never enters, which avoids dividing by zero.
    if (slowdownTime > 0.0f && distanceToEnd < maxSpeed * slowdownTime)
        slowdown = std::sqrt(distanceToEnd / (maxSpeed * slowdownTime));
    glm::vec3 wanted = dir * maxSpeed * slowdown;
    glm::vec3 change = wanted - velocity_;
    // At acceleration 10 and a 0.02 s frame the velocity changes by at most 0.2.
    float maxChange = acceleration * deltaTime;
    if (glm::length(change) > maxChange) change = glm::normalize(change) * maxChange;
    velocity_ += change;
    FinalMovement(position, deltaTime, distanceToEnd, slowdown, nextPosition, nextRotation);
}

glm::vec3 NavPathFollower::StepLength(const glm::vec3& position, float distanceToEnd, float deltaTime) {
    (void)position;
    // Inside a neighbour's obstacle the avoidance step replaces the path step entirely, including
    // its cap at the end of the path.
    if (NavAvoidanceAgent* a = avoidance(); a && a->isOn() && a->isInsideVelocityObstacle())
        return a->CalculateMovementDelta(deltaTime);
    glm::vec3 step = velocity_ * deltaTime;
    float length = glm::length(step);
    // Keeps a long frame from carrying the walker past the end.
    if (length > distanceToEnd && length > 0.0f) step *= distanceToEnd / length;
    return step;
}

void NavPathFollower::FinalMovement(const glm::vec3& position, float deltaTime, float distanceToEnd, float slowdown,
                                    glm::vec3& nextPosition, glm::quat& nextRotation) {
    (void)slowdown;
    float speed = glm::length(velocity_);
    if (speed > maxSpeed && speed > 0.0f) velocity_ *= maxSpeed / speed;
    if (NavAvoidanceAgent* a = avoidance(); a && a->isOn()) {
        // The target lies one second of travel ahead, shortened near the end so that the agent is
        // not sent beyond it.
        glm::vec3 ahead = velocity_;
        float l = glm::length(ahead);
        if (l > distanceToEnd && l > 0.0f) ahead *= distanceToEnd / l;
        a->SetTarget(position + ahead, glm::length(velocity_), maxSpeed);
    }
    glm::vec3 step = StepLength(position, distanceToEnd, deltaTime);
    step.y = 0.0f;
    if (glm::length(step) > 1e-6f) {
        float wanted = std::atan2(step.x, step.z);
        glm::vec3 forward = nextRotation * glm::vec3(0.0f, 0.0f, 1.0f);
        float current = std::atan2(forward.x, forward.z);
        // Wraps the difference into half a turn either way: from -170 to 170 degrees it gives -20,
        // not 340.
        float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
        float maxTurn = glm::radians(rotationSpeed) * deltaTime;
        nextRotation = glm::angleAxis(current + std::clamp(turn, -maxTurn, maxTurn), glm::vec3(0.0f, 1.0f, 0.0f));
    }
    nextPosition = position + step;
    float height;
    if (MeshHeight(nextPosition, height)) nextPosition.y = height;
}

// Looks for a mesh point within 2 units. On false, height is left unset, so the caller must test
// the result first.
bool NavPathFollower::MeshHeight(const glm::vec3& position, float& height) const {
    NavigationService* service = NavigationService::CurrentOrNull();
    NavPoint point;
    if (!service || !service->FindNearest(position, 2.0f, point)) return false;
    height = point.position.y;
    return true;
}

}  // namespace engine
