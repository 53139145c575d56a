#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

#include <limits>
#include <vector>

namespace engine {

class NavGraph;
class NavigationService;

enum class NavMeshPathStatus { Complete, Partial, Invalid };

// An object that walks the navigation mesh ("engine.NavMeshAgent" in scene files): it joins the
// crowd of the graph under it, goes to its destination with the crowd's steering and avoidance of
// the other agents, and moves its transform once per frame after the components' Update. Moving
// the transform by hand is a warp. It stops within `stoppingDistance` of the destination.
class NavMeshAgent final : public Component {
public:
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    ~NavMeshAgent() override;

    // Sets the destination (moved to the nearest point of the agent's graph) and starts a path
    // there. False when no graph is under the agent yet; the destination is then kept and the path
    // starts as soon as the agent is on a mesh.
    bool SetDestination(const glm::vec3& target);
    // Where the agent is going: the point on the mesh, or the requested one until it has a graph.
    glm::vec3 destination() const { return destination_; }
    // Stops following the path and forgets the destination.
    void ResetPath();
    // Moves the agent to the mesh point nearest `position` at once; false when there is none.
    bool Warp(const glm::vec3& position);

    bool isOnNavMesh() const { return index_ >= 0; }
    // A path is being looked for (the agent does not move towards the new destination yet).
    bool pathPending() const;
    bool hasPath() const;
    NavMeshPathStatus pathStatus() const;
    // Path length from the agent to the end of its path; infinity while the path is pending or
    // when there is none to a destination it has not reached, 0 once arrived.
    float remainingDistance() const;
    // The corners ahead: the agent's position first, the end of its path last.
    std::vector<glm::vec3> pathCorners() const;
    glm::vec3 velocity() const;
    glm::vec3 desiredVelocity() const;
    // Avoidance changed the agent's velocity on the last step: it is inside the velocity obstacle
    // of a neighbour (or a wall).
    bool isAvoiding() const;
    int graphId() const { return graphId_; }

    float speed() const { return speed_; }
    void set_speed(float value);
    float acceleration() const { return acceleration_; }
    void set_acceleration(float value);
    float angularSpeed() const { return angularSpeed_; }
    void set_angularSpeed(float value) { angularSpeed_ = value; }
    float stoppingDistance() const { return stoppingDistance_; }
    void set_stoppingDistance(float value) { stoppingDistance_ = value; }
    float radius() const { return radius_; }
    void set_radius(float value);
    float height() const { return height_; }
    void set_height(float value);
    bool avoidanceEnabled() const { return avoidance_; }
    void set_avoidanceEnabled(bool value);
    // A stopped agent keeps its path but does not move.
    bool isStopped() const { return stopped_; }
    void set_isStopped(bool value);
    bool updatePosition = true;
    bool updateRotation = true;

    template <class V>
    void Fields(V& v) {
        v.Field("speed", speed_);
        v.Field("acceleration", acceleration_);
        v.Field("angularSpeed", angularSpeed_);
        v.Field("stoppingDistance", stoppingDistance_);
        v.Field("radius", radius_);
        v.Field("height", height_);
        v.Field("avoidance", avoidance_);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationService;

    NavGraph* graph() const;
    void TryJoin(NavigationService& service);
    void Leave();
    void ApplyParams();
    void RequestTarget();
    void BeforeCrowdStep();
    void AfterCrowdStep(float deltaTime);

    float speed_ = 3.5f;
    float acceleration_ = 8.0f;
    float angularSpeed_ = 120.0f;
    float stoppingDistance_ = 0.0f;
    float radius_ = 0.5f;
    float height_ = 2.0f;
    bool avoidance_ = true;
    bool stopped_ = false;

    NavigationService* service_ = nullptr;
    int graphId_ = -1;
    int index_ = -1;
    glm::vec3 destination_{0.0f};
    bool hasDestination_ = false;
    bool arrived_ = false;
    glm::vec3 lastWritten_{0.0f};
};

}  // namespace engine
