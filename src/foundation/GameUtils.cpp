/*
 * Answers scene questions by asking the engine's navigation, physics and component lookups. The
 * methods keep no state between calls, and the position methods hand back the input position when
 * the lookup finds nothing. The short overloads forward to the full ones and drop the extra
 * result.
 */
#include "foundation/GameUtils.h"

#include "engine/nav/NavGraph.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/render/MeshFilter.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SkinnedMeshRenderer.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/LayerMask.h"
#include "foundation/MathUtil.h"

#include <limits>

namespace plyfold {

glm::vec3 GameUtils::GetClampedPosition(const glm::vec3& position) {
    bool success = false;
    return GetClampedPosition(position, success);
}

glm::vec3 GameUtils::GetClampedPosition(const glm::vec3& position, bool& success) {
    // Cleared first so that both early returns report failure; it turns true only once a point on
    // the polygon is known.
    success = false;
    auto* navigation = engine::NavigationService::CurrentOrNull();
    engine::NavPoint nearest;
    if (!navigation || !navigation->FindNearest(position, std::numeric_limits<float>::infinity(), nearest)) return position;
    glm::vec3 clamped;
    if (!navigation->graph(nearest.graph)->ClosestPointOnPolygon(nearest.polygon, position, clamped)) return position;
    success = true;
    return clamped;
}

glm::vec3 GameUtils::GetGroundedPosition(const glm::vec3& pos, const glm::vec3& up) {
    // A missing "Ground" layer (-1) shifts into the bit of layer 31, as the layer masks do.
    const int mask = static_cast<int>(1u << (engine::LayerMask::NameToLayer("Ground") & 31));
    engine::RaycastHit hit;
    // With up = (0, 1, 0) the ray covers heights from 100 above pos to 900 below it, so a pos
    // slightly under the ground still finds the surface.
    if (!engine::PhysicsWorld::Current().Raycast(engine::Ray(pos + glm::vec3(0, 100, 0), -up), hit, 1000.0f, mask))
        return pos;
    return MathUtil::Round(hit.point, 2);
}

engine::Renderer* GameUtils::GetModelRenderer(const engine::GameObject* go) {
    std::shared_ptr<engine::Mesh> mesh;
    return GetModelRenderer(go, mesh);
}

engine::Renderer* GameUtils::GetModelRenderer(const engine::GameObject* go, std::shared_ptr<engine::Mesh>& mesh) {
    // Cleared before any return, so a caller's earlier mesh never survives a null object or a
    // renderer without a filter.
    mesh.reset();
    if (!go) return nullptr;
    // A mesh renderer anywhere in the searched children wins over a skinned one, even one placed
    // nearer the root.
    if (auto* renderer = go->GetComponentInChildren<engine::MeshRenderer>()) {
        if (auto* filter = renderer->GetComponent<engine::MeshFilter>()) mesh = filter->sharedMesh();
        return renderer;
    }
    if (auto* skinned = go->GetComponentInChildren<engine::SkinnedMeshRenderer>()) {
        mesh = skinned->sharedMesh();
        return skinned;
    }
    return nullptr;
}

}  // namespace plyfold
