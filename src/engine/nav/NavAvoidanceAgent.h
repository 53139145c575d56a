#pragma once

#include "engine/scene/Component.h"

#include <glm/vec3.hpp>

namespace engine {

class NavigationService;

// Local avoidance for an object that moves itself (beside a NavPathFollower): while on, it is a
// member of the crowd of the graph under it, told each frame where its object wants to go and how
// fast, and the crowd's velocity-obstacle steering gives back a velocity that keeps clear of the
// other members. Its object keeps moving itself; the agent follows the object's position.
class NavAvoidanceAgent final : public Component {
public:
    ~NavAvoidanceAgent() override;

    float radius = 0.5f;
    float height = 2.0f;

    bool isOn() const { return on_; }
    void SetOn(bool on);
    bool isInCrowd() const { return index_ >= 0; }

    // Where the object wants to be, with its current speed and top speed.
    void SetTarget(const glm::vec3& target, float speed, float maxSpeed);
    // The move for `deltaTime` along the velocity the avoidance found on the last crowd step.
    glm::vec3 CalculateMovementDelta(float deltaTime) const;
    // The last crowd step had to turn or slow the wanted velocity to keep clear of a neighbour.
    bool isInsideVelocityObstacle() const { return inside_; }

    template <class V>
    void Fields(V& v) {
        v.Field("radius", radius);
        v.Field("height", height);
    }

protected:
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class NavigationService;

    void Join(NavigationService& service);
    void Leave();
    void BeforeCrowdStep();
    void AfterCrowdStep();

    NavigationService* service_ = nullptr;
    bool on_ = true;
    int graphId_ = -1;
    int index_ = -1;
    glm::vec3 target_{0.0f};
    float speed_ = 0.0f;
    float maxSpeed_ = 0.0f;
    glm::vec3 velocity_{0.0f};
    bool inside_ = false;
};

}  // namespace engine
