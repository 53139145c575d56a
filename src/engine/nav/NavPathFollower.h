#pragma once

#include "engine/nav/NavPath.h"
#include "engine/scene/Component.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <functional>
#include <limits>
#include <vector>

namespace engine {

class NavAvoidanceAgent;
class Transform;

// A path-following walker for objects that steer themselves (the game's animal locomotion
// derives from it): it requests paths through the navigation service's queue under the caller's
// request id, follows the straight path corner by corner, and moves its transform each Update.
// Each step is a virtual hook a subclass may replace: the re-request test, the path answer, the
// movement step, the step length, the end of the path and the final movement. With a
// NavAvoidanceAgent beside it that is switched on, the step length comes from the avoidance agent
// while that reports itself inside a neighbour's velocity obstacle.
class NavPathFollower : public Component {
public:
    static constexpr float kNone = std::numeric_limits<float>::infinity();
    static constexpr int kNoRequest = -1;

    ~NavPathFollower() override;

    // Where to go; infinite in every component means none.
    glm::vec3 destination{kNone};
    float maxSpeed = 1.0f;
    float acceleration = 10.0f;
    float rotationSpeed = 360.0f;  // degrees per second
    float radius = 0.5f;
    float endReachedDistance = 0.2f;
    float repathInterval = 0.5f;  // seconds between automatic re-requests
    float slowdownTime = 0.5f;    // seconds of braking before the end of a path
    bool canSearch = true;        // automatic re-requests
    bool canMove = true;

    // The transform moved and measured (the own one unless set).
    Transform& movedTransform() const;
    void set_movedTransform(Transform* t) { moved_ = t; }

    // Queues a request from the moved position to `destination`, cancelling one in flight. The
    // answer goes to OnPathAnswer and then to `done`. Returns the ticket, 0 without a destination.
    int RequestPath(int requestId, std::function<void(const NavPath&)> done = {});
    void CancelRequest();
    bool pathPending() const;

    // The path being followed and the request id it was asked for under.
    bool hasPath() const { return !corners_.empty(); }
    int followedRequestId() const { return followedRequestId_; }
    void set_followedRequestId(int id) { followedRequestId_ = id; }
    const std::vector<glm::vec3>& corners() const { return corners_; }
    // The corner being walked to; infinite without a path.
    glm::vec3 steeringTarget() const;
    // Path length from the moved position to the end of the followed path (0 without one).
    float remainingDistance() const;
    bool reachedEndOfPath() const { return reachedEnd_; }
    glm::vec3 velocity() const { return velocity_; }
    void set_velocity(const glm::vec3& v) { velocity_ = v; }
    void ClearPath();
    NavAvoidanceAgent* avoidance() const;

protected:
    void Update() override;
    void OnDisabled() override;

    // Whether Update should request a path now: canSearch, a destination, no request in flight
    // and repathInterval passed since the last one.
    virtual bool ShouldRecalculatePath() const;
    // Update's request (with the followed request id by default).
    virtual void SearchPath();
    // Every answer; the default follows a found path under the answer's request id.
    virtual void OnPathAnswer(const NavPath& path);
    // One frame's move along the path: where the transform goes and how it turns.
    virtual void MovementStep(float deltaTime, glm::vec3& nextPosition, glm::quat& nextRotation);
    // The planar step for this frame.
    virtual glm::vec3 StepLength(const glm::vec3& position, float distanceToEnd, float deltaTime);
    // The last corner was reached.
    virtual void OnEndOfPath() {}
    // Turns the planar velocity into the next position and rotation (height from the mesh).
    virtual void FinalMovement(const glm::vec3& position, float deltaTime, float distanceToEnd, float slowdown,
                               glm::vec3& nextPosition, glm::quat& nextRotation);

    // Takes a path to follow under `requestId`.
    void FollowPath(const NavPath& path, int requestId);
    // The mesh's height under `position`, if a mesh is there.
    bool MeshHeight(const glm::vec3& position, float& height) const;

private:
    Transform* moved_ = nullptr;
    int ticket_ = 0;
    double lastRequestTime_ = -1e9;
    int followedRequestId_ = kNoRequest;
    std::vector<glm::vec3> corners_;
    size_t corner_ = 0;
    bool reachedEnd_ = false;
    glm::vec3 velocity_{0.0f};
};

}  // namespace engine
