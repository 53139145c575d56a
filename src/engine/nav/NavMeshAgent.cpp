/*
 * Lets a Detour crowd walk an object to a destination over the navigation mesh. TryJoin adds the
 * agent to the crowd of the nearest graph, RequestTarget asks that crowd for a path, and
 * AfterCrowdStep copies the resulting position and heading to the transform. BeforeCrowdStep
 * compares the transform with lastWritten_ to notice moves made by others, so code here that
 * places the object must update that field as well. Settings and destination are kept in the
 * component, so they outlast leaving one crowd and joining another.
 */
#include "engine/nav/NavMeshAgent.h"

#include "engine/Engine.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavigationService.h"
#include "engine/scene/Transform.h"

#include <DetourCrowd.h>

#include <glm/gtc/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// How far below or beside an agent the mesh may be for the agent to stand on it.
constexpr float kJoinReach = 2.0f;
// A transform moved by more than this since the agent last placed it was moved by hand.
constexpr float kWarpTolerance = 1e-3f;
// Arrival: within the stopping distance, and never closer than this is asked for.
constexpr float kMinArrival = 0.05f;

// Distance in the ground plane: (0, 5, 0) and (3, 0, 4) are 5 apart. Arrival and partial paths are
// judged with it, so a height difference alone affects neither.
float Planar(const glm::vec3& a, const glm::vec3& b) { return glm::length(glm::vec2(a.x - b.x, a.z - b.z)); }

}  // namespace

NavMeshAgent::~NavMeshAgent() {
    if (service_) {
        Leave();
        service_->Unregister(this);
    }
}

// Null while the agent is in no crowd. graphId_ and index_ are set and cleared together, which is
// why other methods test only index_ before using the result.
NavGraph* NavMeshAgent::graph() const { return service_ && graphId_ >= 0 ? service_->graph(graphId_) : nullptr; }

void NavMeshAgent::OnEnabled() {
    service_ = &Engine::Current().navigation();
    service_->Register(this);
    lastWritten_ = transform().position();
    TryJoin(*service_);
}

void NavMeshAgent::OnDisabled() {
    if (!service_) return;
    Leave();
    service_->Unregister(this);
    service_ = nullptr;
}

// Does nothing for an agent that is already a member. A failed try leaves the agent outside with
// its destination kept, so it can be repeated later.
void NavMeshAgent::TryJoin(NavigationService& service) {
    if (index_ >= 0) return;
    glm::vec3 position = transform().position();
    NavPoint point;
    if (!service.FindNearest(position, kJoinReach, point)) return;
    NavGraph* g = service.graph(point.graph);
    dtCrowdAgentParams params{};
    dtCrowd* crowd = g->crowd();
    // ApplyParams finds the graph through graphId_, so this must be set before it runs. The agent
    // is added with blank parameters, which ApplyParams then fills in.
    graphId_ = g->id();
    index_ = crowd->addAgent(&point.position.x, &params);
    if (index_ < 0) {
        graphId_ = -1;
        return;
    }
    ApplyParams();
    lastWritten_ = position;
    // A destination given while the agent was outside the crowd is requested now.
    if (hasDestination_ && !arrived_) RequestTarget();
}

void NavMeshAgent::Leave() {
    // crowdIfMade avoids creating a crowd just to leave it. The ids are cleared even when the
    // graph is gone, so a second call has no effect.
    if (index_ >= 0)
        if (NavGraph* g = graph())
            if (dtCrowd* crowd = g->crowdIfMade()) crowd->removeAgent(index_);
    index_ = -1;
    graphId_ = -1;
}

// Sends every setting at once, because the crowd replaces the agent's whole parameter set. Outside
// a crowd it does nothing; the setters have stored their values and TryJoin applies them.
void NavMeshAgent::ApplyParams() {
    NavGraph* g = graph();
    if (!g || index_ < 0) return;
    dtCrowdAgentParams params{};
    params.radius = radius_;
    params.height = height_;
    params.maxAcceleration = acceleration_;
    // Stopping only takes the speed limit to zero. The target and corridor stay, so the agent
    // walks on when the flag is cleared.
    params.maxSpeed = stopped_ ? 0.0f : speed_;
    params.collisionQueryRange = radius_ * 12.0f;
    params.pathOptimizationRange = radius_ * 30.0f;
    params.separationWeight = 2.0f;
    params.updateFlags = DT_CROWD_ANTICIPATE_TURNS | DT_CROWD_OPTIMIZE_VIS | DT_CROWD_OPTIMIZE_TOPO;
    if (avoidance_) params.updateFlags |= DT_CROWD_OBSTACLE_AVOIDANCE | DT_CROWD_SEPARATION;
    params.obstacleAvoidanceType = 3;
    params.queryFilterType = 0;
    g->crowd()->updateAgentParameters(index_, &params);
}

void NavMeshAgent::set_speed(float value) {
    speed_ = value;
    ApplyParams();
}
void NavMeshAgent::set_acceleration(float value) {
    acceleration_ = value;
    ApplyParams();
}
void NavMeshAgent::set_radius(float value) {
    radius_ = value;
    ApplyParams();
}
void NavMeshAgent::set_height(float value) {
    height_ = value;
    ApplyParams();
}
void NavMeshAgent::set_avoidanceEnabled(bool value) {
    avoidance_ = value;
    ApplyParams();
}
void NavMeshAgent::set_isStopped(bool value) {
    stopped_ = value;
    ApplyParams();
    // A stopped agent stands still at once rather than drifting to a halt.
    if (value && index_ >= 0)
        if (dtCrowdAgent* a = graph()->crowd()->getEditableAgent(index_)) {
            a->vel[0] = a->vel[1] = a->vel[2] = 0.0f;
            a->nvel[0] = a->nvel[1] = a->nvel[2] = 0.0f;
        }
}

// False means that the agent is in no crowd yet; the destination is still remembered for TryJoin.
// True does not promise a path, which pathPending and pathStatus report on.
bool NavMeshAgent::SetDestination(const glm::vec3& target) {
    destination_ = target;
    hasDestination_ = true;
    arrived_ = false;
    if (!service_ || index_ < 0) return false;
    RequestTarget();
    return index_ >= 0;
}

void NavMeshAgent::RequestTarget() {
    NavGraph* g = graph();
    if (!g) return;
    NavPoint point;
    if (!g->FindNearestAnyDistance(destination_, point)) return;
    // The destination becomes its nearest mesh point, so that arrival and the partial path test
    // measure to a place on the mesh and not to a point beside it.
    destination_ = point.position;
    g->crowd()->requestMoveTarget(index_, static_cast<dtPolyRef>(point.polygon), &point.position.x);
}

void NavMeshAgent::ResetPath() {
    hasDestination_ = false;
    arrived_ = false;
    if (index_ >= 0) graph()->crowd()->resetMoveTarget(index_);
}

// The mesh point is looked up before leaving, so a failed warp changes nothing. Leaving and
// joining again lets the agent change graphs. The transform must be set before TryJoin, which
// reads its position from there.
bool NavMeshAgent::Warp(const glm::vec3& position) {
    if (!service_) return false;
    NavPoint point;
    if (!service_->FindNearest(position, kJoinReach, point)) return false;
    Leave();
    transform().set_position(point.position);
    lastWritten_ = point.position;
    TryJoin(*service_);
    return index_ >= 0;
}

bool NavMeshAgent::pathPending() const {
    // Outside a crowd, an unreached destination counts as pending, since its request waits for the
    // join.
    if (index_ < 0) return hasDestination_ && !arrived_;
    const dtCrowdAgent* a = graph()->crowdIfMade()->getAgent(index_);
    return a->targetState == DT_CROWDAGENT_TARGET_REQUESTING ||
           a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_QUEUE ||
           a->targetState == DT_CROWDAGENT_TARGET_WAITING_FOR_PATH;
}

bool NavMeshAgent::hasPath() const {
    if (index_ < 0 || arrived_ || !hasDestination_) return false;
    return graph()->crowdIfMade()->getAgent(index_)->targetState == DT_CROWDAGENT_TARGET_VALID;
}

NavMeshPathStatus NavMeshAgent::pathStatus() const {
    if (index_ < 0) return NavMeshPathStatus::Invalid;
    if (arrived_ || !hasDestination_) return NavMeshPathStatus::Complete;
    const dtCrowdAgent* a = graph()->crowdIfMade()->getAgent(index_);
    if (a->targetState == DT_CROWDAGENT_TARGET_FAILED) return NavMeshPathStatus::Invalid;
    // A path still being planned reports Complete; pathPending tells the two apart.
    if (a->targetState != DT_CROWDAGENT_TARGET_VALID) return NavMeshPathStatus::Complete;
    // The corridor ends short of the destination when the destination cannot be reached.
    const float* end = a->corridor.getTarget();
    // With the destination at x = 10 and a corridor ending at x = 7, the gap of 3 makes the path
    // Partial. The 0.1 allows for small differences between the two points.
    return Planar(glm::vec3(end[0], end[1], end[2]), destination_) > 0.1f ? NavMeshPathStatus::Partial
                                                                           : NavMeshPathStatus::Complete;
}

std::vector<glm::vec3> NavMeshAgent::pathCorners() const {
    if (!hasPath()) return {};
    const dtCrowdAgent* a = graph()->crowdIfMade()->getAgent(index_);
    // The crowd trims the corridor as the agent walks, so the corners run from its present
    // position to the target.
    std::vector<uint64_t> polys(a->corridor.getPath(), a->corridor.getPath() + a->corridor.getPathCount());
    const float* pos = a->npos;
    const float* end = a->corridor.getTarget();
    return graph()->StraightPath({pos[0], pos[1], pos[2]}, {end[0], end[1], end[2]}, polys);
}

float NavMeshAgent::remainingDistance() const {
    // The order matters: arrived, or in a crowd with nowhere to go, is 0, while an agent outside a
    // crowd or still waiting for its path gets infinity. Otherwise the legs are added up: corners
    // (0, 0, 0), (3, 0, 4) and (3, 0, 10) give 5 + 6 = 11.
    if (arrived_ || (!hasDestination_ && index_ >= 0)) return 0.0f;
    if (index_ < 0 || pathPending()) return kInfinity;
    auto corners = pathCorners();
    if (corners.empty()) return kInfinity;
    float length = 0.0f;
    for (size_t i = 1; i < corners.size(); ++i) length += glm::distance(corners[i - 1], corners[i]);
    return length;
}

glm::vec3 NavMeshAgent::velocity() const {
    if (index_ < 0) return glm::vec3(0.0f);
    const float* v = graph()->crowdIfMade()->getAgent(index_)->vel;
    return {v[0], v[1], v[2]};
}

// The velocity wanted before avoidance and acceleration limits are applied; velocity() gives the
// one the agent really has.
glm::vec3 NavMeshAgent::desiredVelocity() const {
    if (index_ < 0) return glm::vec3(0.0f);
    const float* v = graph()->crowdIfMade()->getAgent(index_)->dvel;
    return {v[0], v[1], v[2]};
}

bool NavMeshAgent::isAvoiding() const {
    if (index_ < 0 || !avoidance_) return false;
    const dtCrowdAgent* a = graph()->crowdIfMade()->getAgent(index_);
    float dx = a->nvel[0] - a->dvel[0], dz = a->nvel[2] - a->dvel[2];
    return a->nneis > 0 && dx * dx + dz * dz > 1e-4f;
}

void NavMeshAgent::BeforeCrowdStep() {
    glm::vec3 position = transform().position();
    if (glm::distance(position, lastWritten_) <= kWarpTolerance) return;
    // Moved by something else since our last step: the agent goes where the object now stands.
    glm::vec3 keep = destination_;
    // Both values are saved because joining again inside Warp can replace destination_ with a mesh
    // point, possibly of another graph.
    bool going = hasDestination_ && !arrived_;
    // With no mesh in reach the agent keeps its old place in the crowd, and AfterCrowdStep puts
    // the object back there if updatePosition is on.
    if (!Warp(position)) return;
    if (going) SetDestination(keep);
}

void NavMeshAgent::AfterCrowdStep(float deltaTime) {
    NavGraph* g = graph();
    dtCrowdAgent* a = g->crowd()->getEditableAgent(index_);
    glm::vec3 position(a->npos[0], a->npos[1], a->npos[2]);
    // Arrival counts only once the path is valid. A stopping distance of 0 still arrives within
    // 0.05, as the agent may never hit the point exactly.
    if (hasDestination_ && !arrived_ && a->targetState == DT_CROWDAGENT_TARGET_VALID &&
        Planar(position, destination_) <= std::max(stoppingDistance_, kMinArrival)) {
        arrived_ = true;
        // Dropping the target stops further steering towards it. hasDestination_ stays true, and
        // arrived_ is what makes the queries report a finished path.
        g->crowd()->resetMoveTarget(index_);
        a->vel[0] = a->vel[1] = a->vel[2] = 0.0f;
    }
    if (updatePosition) {
        transform().set_position(position);
        // Without this, the next BeforeCrowdStep would take the agent's own step for a move by
        // hand and warp.
        lastWritten_ = position;
    } else {
        lastWritten_ = transform().position();
    }
    glm::vec2 v(a->vel[0], a->vel[2]);
    // A nearly still agent keeps its heading, because the direction of so small a velocity means
    // little.
    if (updateRotation && glm::length(v) > 0.01f && deltaTime > 0.0f) {
        glm::vec3 forward = transform().rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
        // Yaw is measured from +z towards +x, so facing +z is 0 and facing +x is 90 degrees. In v,
        // y holds the world z.
        float current = std::atan2(forward.x, forward.z);
        float wanted = std::atan2(v.x, v.y);
        // Wraps the difference to at most half a turn either way: from 170 to -170 degrees is a
        // turn of 20, not -340.
        float turn = std::remainder(wanted - current, 2.0f * glm::pi<float>());
        float maxTurn = glm::radians(angularSpeed_) * deltaTime;
        // At 120 degrees per second and a step of 0.05 seconds the limit is 6 degrees, so that
        // turn of 20 goes from 170 to 176 in this step.
        float yaw = current + std::clamp(turn, -maxTurn, maxTurn);
        // The rotation is rebuilt from yaw alone, so any tilt the object had is lost.
        transform().set_rotation(glm::angleAxis(yaw, glm::vec3(0.0f, 1.0f, 0.0f)));
    }
}

}  // namespace engine
