#pragma once

#include "animals/movement/PathCalculationEventArgs.h"
#include "animals/movement/PathCompleteEventArgs.h"
#include "animals/movement/TargetReachedEventArgs.h"
#include "engine/core/Event.h"
#include "engine/nav/NavPathFollower.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"

namespace engine {
class GameObject;
}

namespace plyfold {

// The locomotion of every paper animal: a navigation-mesh path follower with numbered path
// requests (so a caller can tell the answer to its own request from older ones), events for path
// results and arrival, arrival by ground-plane distance, local avoidance only near the destination
// and while standing, and no movement while the animal is off screen.
class MovementController : public engine::NavPathFollower {
public:
    static constexpr int INVALID_PATH_REQUEST_ID = -1;
    static constexpr int CANCELLED_PATH_REQUEST_ID = -2;
    static int pathRequestIdCounter;  // the next request id over all controllers: 0, 1, 2, ...

    bool useRVOController = true;
    float enableRvoDistanceToDestinationThreshold = 5;
    engine::Ref<engine::GameObject> rvoEnableIndicator;  // shown while avoidance is on

    engine::EventHandler<MovementController, PathCalculationEventArgs> PathCalculationComplete;
    engine::EventHandler<MovementController, PathCalculationEventArgs> PathCalculationError;
    engine::EventHandler<MovementController, PathCompleteEventArgs> PathCompleted;
    engine::EventHandler<MovementController, TargetReachedEventArgs> TargetReached;

    template <class V>
    void Fields(V& v) {
        v.Field("useRVOController", useRVOController);
        v.Field("enableRvoDistanceToDestinationThreshold", enableRvoDistanceToDestinationThreshold);
        v.Field("rvoEnableIndicator", rvoEnableIndicator);
        v.Field("radius", radius);
        v.Field("endReachedDistance", endReachedDistance);
        v.Field("repathInterval", repathInterval);
        v.Field("slowdownTime", slowdownTime);
    }

    MovementController();

    // Takes the next request id and requests a path to `destination`; INVALID_PATH_REQUEST_ID
    // (and nothing changes) while a request is in flight.
    virtual int TrySearchPath();
    // Starts a request under the current id without waiting for it; callers set `destination` first.
    void SearchPath() override;
    // One request to `destination`, awaited to its answer; completes at once without a valid
    // destination or on a disabled controller, and quietly when the controller is disabled first.
    engine::Task<void> SearchABPathAsync();
    void StopPath();
    // Cancels the request in flight and stops automatic re-requests.
    void Cancel();
    void SetEndReachedDistance(float d) { endReachedDistance = d; }
    virtual void ResetEndReachedDistance() { endReachedDistance = radius + 0.05f; }

    engine::Transform& targetTransform() const { return movedTransform(); }
    bool pathCompleted() const { return pathCompleted_; }
    bool pathError() const { return pathError_; }
    int pathRequestId() const { return pathRequestId_; }
    void set_pathRequestId(int id) { pathRequestId_ = id; }
    bool visible() const { return visible_; }
    void set_visible(bool v) { visible_ = v; }
    bool rvoEnabled() const;

protected:
    void OnCreated() override;
    void Update() override;
    void OnDisabled() override;
    bool ShouldRecalculatePath() const override;
    void OnPathAnswer(const engine::NavPath& path) override;
    void MovementStep(float deltaTime, glm::vec3& nextPosition, glm::quat& nextRotation) override;
    void OnEndOfPath() override;
    // Arrival now, whatever the request id.
    void ForceReachTarget();
    void SetRvo(bool on);

    bool pathCompleted_ = false;
    bool pathError_ = false;
    int pathRequestId_ = 0;
    bool visible_ = true;
};

}  // namespace plyfold
