/*
 * Makes an object that moves itself a member of its graph's Detour crowd, and turns the crowd's
 * steering into a velocity the object can follow. Join adds the agent at the nearest mesh point
 * and Leave takes it out again. BeforeCrowdStep hands the object's position and wanted velocity to
 * the crowd, and AfterCrowdStep reads the steered result back for CalculateMovementDelta. Both
 * steps use index_ and graphId_ unchecked, so they need an agent that has joined.
 */
#include "engine/nav/NavAvoidanceAgent.h"

#include "engine/Engine.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavigationService.h"
#include "engine/scene/Transform.h"

#include <DetourCommon.h>
#include <DetourCrowd.h>

#include <algorithm>

namespace engine {
namespace {

constexpr float kJoinReach = 2.0f;

}  // namespace

// OnDisabled clears service_, so an agent that was disabled first is not unregistered a second
// time here.
NavAvoidanceAgent::~NavAvoidanceAgent() {
    if (service_) {
        Leave();
        service_->Unregister(this);
    }
}

void NavAvoidanceAgent::OnEnabled() {
    service_ = &Engine::Current().navigation();
    service_->Register(this);
}

void NavAvoidanceAgent::OnDisabled() {
    if (!service_) return;
    Leave();
    service_->Unregister(this);
    service_ = nullptr;
}

// Turning off leaves the crowd at once and zeroes the velocity, so CalculateMovementDelta gives no
// move. Turning on only sets the flag; Join does the rest.
void NavAvoidanceAgent::SetOn(bool on) {
    on_ = on;
    if (!on) {
        Leave();
        velocity_ = glm::vec3(0.0f);
        inside_ = false;
    }
}

void NavAvoidanceAgent::SetTarget(const glm::vec3& target, float speed, float maxSpeed) {
    target_ = target;
    speed_ = speed;
    maxSpeed_ = maxSpeed;
}

glm::vec3 NavAvoidanceAgent::CalculateMovementDelta(float deltaTime) const { return velocity_ * deltaTime; }

void NavAvoidanceAgent::Join(NavigationService& service) {
    if (index_ >= 0 || !on_) return;
    NavPoint point;
    if (!service.FindNearest(transform().position(), kJoinReach, point)) return;
    NavGraph* g = service.graph(point.graph);
    dtCrowdAgentParams params{};
    params.radius = radius;
    params.height = height;
    params.maxAcceleration = 1000.0f;  // the object steers itself; avoidance only bends its velocity
    // maxSpeed_ is 0 until SetTarget is called; the floor keeps the crowd's limit above zero.
    params.maxSpeed = std::max(maxSpeed_, 0.01f);
    params.collisionQueryRange = radius * 12.0f;
    params.pathOptimizationRange = radius * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 3;
    index_ = g->crowd()->addAgent(&point.position.x, &params);
    graphId_ = index_ >= 0 ? g->id() : -1;
}

void NavAvoidanceAgent::Leave() {
    if (index_ >= 0 && service_)
        if (NavGraph* g = service_->graph(graphId_))
            if (dtCrowd* crowd = g->crowdIfMade()) crowd->removeAgent(index_);
    index_ = -1;
    graphId_ = -1;
}

void NavAvoidanceAgent::BeforeCrowdStep() {
    NavGraph* g = service_->graph(graphId_);
    dtCrowd* crowd = g->crowd();
    dtCrowdAgent* a = crowd->getEditableAgent(index_);
    // The object moved itself since the last step: the crowd sees it where it now is.
    glm::vec3 position = transform().position();
    NavPoint point;
    if (g->FindNearest(position, glm::vec3(kJoinReach), point)) {
        // Corridor and position change together, because the corridor has to start on the polygon
        // the agent stands on. With no mesh in reach both keep their values from the last step.
        a->corridor.reset(static_cast<dtPolyRef>(point.polygon), &point.position.x);
        dtVcopy(a->npos, &point.position.x);
    }
    a->params.maxSpeed = std::max(maxSpeed_, 0.01f);
    glm::vec3 want = target_ - position;
    want.y = 0.0f;
    float distance = glm::length(want);
    // Full speed towards the target, without slowing near it. A target 3 along x and 4 along z
    // with speed 2 and top speed 1.5 gives (0.9, 0, 1.2). The distance test avoids dividing by
    // zero at the target.
    glm::vec3 v = distance > 1e-4f ? want / distance * std::min(speed_, maxSpeed_) : glm::vec3(0.0f);
    crowd->requestMoveVelocity(index_, &v.x);
}

void NavAvoidanceAgent::AfterCrowdStep() {
    const dtCrowdAgent* a = service_->graph(graphId_)->crowd()->getAgent(index_);
    velocity_ = glm::vec3(a->vel[0], 0.0f, a->vel[2]);
    float dx = a->nvel[0] - a->dvel[0], dz = a->nvel[2] - a->dvel[2];
    // The limit is on the squared difference, so a change of more than 0.01 units per second
    // counts.
    inside_ = a->nneis > 0 && dx * dx + dz * dz > 1e-4f;
}

}  // namespace engine
