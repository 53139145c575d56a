/*
 * Puts an island's navigation mesh into the navigation service while the component is enabled.
 * Loading reads the stored asset, moves a copy of its vertices to where the island stands and
 * keeps the returned graph id; unloading removes the graph by that id. An id below 0 means that
 * nothing is loaded, which guards against a second load or removal.
 */
#include "animals/movement/IslandNavGraph.h"

#include "engine/Engine.h"
#include "engine/core/Log.h"
#include "engine/nav/NavMeshData.h"
#include "engine/nav/NavigationService.h"
#include "engine/physics/MeshCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"
#include "world/PlyfoldIsland.h"
#include "world/WorldContent.h"
#include "world/config/IslandConfig.h"

#include <vector>

namespace plyfold {

IslandNavGraph* IslandNavGraph::Ensure(PlyfoldIsland& island) {
    if (auto* existing = island.GetComponent<IslandNavGraph>()) return existing;
    // Enabling loads the graph (at once on an active island).
    return island.gameObject()->AddComponent<IslandNavGraph>();
}

void IslandNavGraph::OnEnabled() {
    if (graphId_ < 0) Load();
}

void IslandNavGraph::OnDisabled() { Unload(); }

void IslandNavGraph::Teardown() { Unload(); }

void IslandNavGraph::Load() {
    auto* island = GetComponent<PlyfoldIsland>();
    engine::Engine* engine = engine::Engine::CurrentOrNull();
    // Returning here leaves the id at -1, so the next enable tries again.
    if (!island || !island->islandConfig || !engine) return;
    path_ = "navmesh/" + island->islandConfig->id;
    auto data = std::dynamic_pointer_cast<engine::NavMeshData>(WorldContent::LoadAsset(path_));
    if (!data) {
        engine::Log::Error("Island navmesh not found: " + path_);
        return;
    }
    // The stored ground is the island model's; the island stands wherever its map area put it.
    const engine::Transform* space = island->islandCollider ? &island->islandCollider->transform()
                                     : island->model       ? &island->model->transform()
                                                           : &transform();
    // The matrix is read once per load; a later move of the island reaches the graph only through
    // an unload and a new load.
    const glm::mat4& toWorld = space->localToWorldMatrix();
    std::vector<glm::vec3> vertices;
    vertices.reserve(data->source().vertices().size());
    // Vertex order is kept, since the triangles copied below refer to vertices by index.
    for (const glm::vec3& v : data->source().vertices()) vertices.push_back(glm::vec3(toWorld * glm::vec4(v, 1.0f)));
    engine::NavMeshSource placed;
    placed.Assign(std::move(vertices), data->source().triangles(), data->source().areas());
    engine::NavMeshData world(data->name(), data->settings(), std::move(placed));
    graphId_ = engine->navigation().LoadGraph(world);
}

void IslandNavGraph::Unload() {
    if (graphId_ < 0) return;
    // The service may already be gone at shutdown; the id is cleared either way, so a disable
    // followed by Teardown removes the graph once.
    if (engine::NavigationService* service = engine::NavigationService::CurrentOrNull()) service->RemoveGraph(graphId_);
    graphId_ = -1;
}

}  // namespace plyfold
