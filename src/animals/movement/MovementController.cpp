#include "animals/movement/MovementController.h"

#include "animals/behaviour/PlyfoldBehaviour.h"
#include "engine/nav/NavAvoidanceAgent.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "engine/tasks/Task.h"
#include "foundation/ActionExtensions.h"

#include <cmath>

namespace plyfold {

namespace {

bool Valid(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

float Planar(const glm::vec3& a, const glm::vec3& b) { return std::hypot(a.x - b.x, a.z - b.z); }

}  // namespace

int MovementController::pathRequestIdCounter = 0;

MovementController::MovementController() {
    canMove = false;
    rotationSpeed = 360;
    // Each event starts with one empty handler, so raising it never meets an empty list.
    PathCalculationComplete.Add([](MovementController*, const PathCalculationEventArgs&) {});
    PathCalculationError.Add([](MovementController*, const PathCalculationEventArgs&) {});
    PathCompleted.Add([](MovementController*, const PathCompleteEventArgs&) {});
    TargetReached.Add([](MovementController*, const TargetReachedEventArgs&) {});
}

void MovementController::OnCreated() {
    // The behaviour's object is the animal's root: that is what walks.
    PlyfoldBehaviour* behaviour = gameObject()->GetComponentInParent<PlyfoldBehaviour>(true);
    set_movedTransform(behaviour ? &behaviour->transform() : &transform());
    if (engine::NavAvoidanceAgent* a = avoidance()) a->SetOn(false);
    pathCompleted_ = false;
    pathError_ = false;
    canMove = false;
    rotationSpeed = 360;
}

bool MovementController::rvoEnabled() const {
    engine::NavAvoidanceAgent* a = avoidance();
    return a && a->isOn();
}

void MovementController::SetRvo(bool on) {
    if (engine::NavAvoidanceAgent* a = avoidance()) a->SetOn(on);
    if (engine::GameObject* indicator = rvoEnableIndicator.get()) indicator->SetActive(on);
}

bool MovementController::ShouldRecalculatePath() const {
    return NavPathFollower::ShouldRecalculatePath() && canMove && visible_;
}

void MovementController::Update() {
    if (!visible_) return;  // off screen: no movement and no re-requests, everything else kept
    NavPathFollower::Update();
}

void MovementController::OnDisabled() { NavPathFollower::OnDisabled(); }

int MovementController::TrySearchPath() {
    if (pathPending()) return INVALID_PATH_REQUEST_ID;
    canSearch = true;
    pathRequestId_ = pathRequestIdCounter++;
    SearchPath();
    return pathRequestId_;
}

void MovementController::SearchPath() { SearchABPathAsync().Forget(); }

engine::Task<void> MovementController::SearchABPathAsync() {
    if (!isActiveAndEnabled() || !Valid(destination)) co_return;
    pathCompleted_ = false;
    pathError_ = false;
    canMove = true;
    if (useRVOController) SetRvo(false);
    auto answered = std::make_shared<engine::TaskCompletionSource<void>>();
    // The answer goes through OnPathAnswer (the general path callback); this only wakes the wait.
    RequestPath(pathRequestId_, [answered](const engine::NavPath&) { answered->TrySetResult(); });
    // A disable or a newer request cancels this one, whose callback still runs: the wait then
    // ends quietly.
    co_await answered->GetTask();
}

void MovementController::OnPathAnswer(const engine::NavPath& path) {
    PathCalculationEventArgs args{path, false};
    ActionExtensions::SafeInvoke(PathCalculationComplete, this, args);
    if (path.error()) {
        pathError_ = true;
        if (pathRequestId_ == path.requestId) {
            PathCalculationEventArgs errorArgs{path, true};
            PathCalculationError.Raise(this, errorArgs);
        }
        return;
    }
    FollowPath(path, path.requestId);
}

void MovementController::MovementStep(float deltaTime, glm::vec3& nextPosition, glm::quat& nextRotation) {
    // Measured at the moved root, the same point the movement actions judge arrival by.
    const float d = Planar(targetTransform().position(), destination);
    if (!pathCompleted_) {
        if (useRVOController && d <= enableRvoDistanceToDestinationThreshold) SetRvo(true);
        if (d <= endReachedDistance) {
            ForceReachTarget();
            return;
        }
    }
    NavPathFollower::MovementStep(deltaTime, nextPosition, nextRotation);
}

void MovementController::ForceReachTarget() {
    set_followedRequestId(INVALID_PATH_REQUEST_ID);
    OnEndOfPath();
}

void MovementController::OnEndOfPath() {
    if (useRVOController) SetRvo(true);
    pathCompleted_ = true;
    canMove = false;
    const glm::vec3 end = corners().empty() ? destination : corners().back();
    PathCompleteEventArgs completeArgs{end, corners()};
    PathCompleted.Raise(this, completeArgs);
    if (followedRequestId() == INVALID_PATH_REQUEST_ID || followedRequestId() == pathRequestId_) {
        TargetReachedEventArgs reached{end, pathRequestId_};
        TargetReached.Raise(this, reached);
    }
    pathRequestId_ = INVALID_PATH_REQUEST_ID;
    // The path is done: left in place, its last corner would report a second arrival as soon as
    // the next request lets the animal move, before that request's own path has come.
    ClearPath();
}

void MovementController::StopPath() {
    canMove = false;
    CancelRequest();
    destination = glm::vec3(kNone);
    ClearPath();
    set_velocity(glm::vec3(0.0f));
}

void MovementController::Cancel() {
    CancelRequest();
    canSearch = false;
    pathRequestId_ = CANCELLED_PATH_REQUEST_ID;
}

}  // namespace plyfold
