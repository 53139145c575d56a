/*
 * Keeps one obstacle's holes in the navigation graphs in step with its transform. Enabling only
 * registers it with the service, whose update then calls Refresh; that compares the pose with the
 * last cut one and, if it changed enough, removes the old cuts and adds new ones. cuts_ pairs each
 * graph id with the handle that graph gave, so removal can find both again.
 */
#include "engine/nav/NavMeshObstacle.h"

#include "engine/Engine.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavigationService.h"
#include "engine/scene/Transform.h"

#include <algorithm>
#include <cmath>

namespace engine {

NavMeshObstacle::~NavMeshObstacle() {
    if (service_) {
        RemoveCuts(*service_);
        service_->Unregister(this);
    }
}

void NavMeshObstacle::OnEnabled() {
    service_ = &Engine::Current().navigation();
    service_->Register(this);
    placed_ = false;  // cut at the service's next step
}

void NavMeshObstacle::OnDisabled() {
    if (!service_) return;
    RemoveCuts(*service_);
    service_->Unregister(this);
    service_ = nullptr;
}

void NavMeshObstacle::RemoveCuts(NavigationService& service) {
    for (auto [graphId, handle] : cuts_)
        if (NavGraph* g = service.graph(graphId)) g->RemoveObstacle(handle);
    cuts_.clear();
    placed_ = false;
}

// Drops the handles without touching the graph, because RemoveGraph calls this just before
// destroying it.
void NavMeshObstacle::ForgetGraph(int graphId) {
    std::erase_if(cuts_, [graphId](const auto& cut) { return cut.first == graphId; });
}

void NavMeshObstacle::Refresh(NavigationService& service, bool force) {
    Transform& t = transform();
    glm::vec3 position = t.TransformPoint(center);
    glm::vec3 forward = t.rotation() * glm::vec3(0.0f, 0.0f, 1.0f);
    forward.y = 0.0f;
    if (glm::length(forward) < 1e-4f) forward = glm::vec3(0.0f, 0.0f, 1.0f);
    forward = glm::normalize(forward);
    if (placed_ && !force) {
        // Turning counts by how far the box's far corner moves, so small boxes may turn more.
        float reach = 0.5f * glm::length(glm::vec2(size.x, size.z));
        // With a 1 by 1 box reach is about 0.71, so a threshold of 0.1 is passed at roughly 8
        // degrees; at 10 by 10 it takes under 1 degree.
        bool moved = glm::distance(position, placedPosition_) > moveThreshold ||
                     glm::distance(forward, placedForward_) * reach > moveThreshold;
        if (!moved) return;
    }
    RemoveCuts(service);
    glm::vec3 scale = t.lossyScale();
    glm::vec3 half = glm::abs(size * scale) * 0.5f;
    float yaw = std::atan2(forward.x, forward.z);
    for (NavGraph* g : service.graphs()) {
        // Only graphs the obstacle stands on.
        glm::vec3 lo = g->bounds().min() - half, hi = g->bounds().max() + half;
        if (position.x < lo.x || position.x > hi.x || position.z < lo.z || position.z > hi.z) continue;
        uint32_t handle = 0;
        if (shape == NavObstacleShape::Cylinder) {
            glm::vec3 bottom = position - glm::vec3(0.0f, half.y, 0.0f);
            handle = g->AddCylinderObstacle(bottom, std::max(half.x, half.z), half.y * 2.0f);
        } else {
            handle = g->AddBoxObstacle(position, half, yaw);
        }
        // Handle 0 counts as no cut and is not stored.
        if (handle) cuts_.emplace_back(g->id(), handle);
    }
    // Set even when no graph was in range, so the next unforced look waits for a move.
    placed_ = true;
    placedPosition_ = position;
    placedForward_ = forward;
}

}  // namespace engine
