/*
 * Loads the navmesh on enable and removes its graph on disable or destruction; a graphId_ of 0 or
 * more marks a loaded graph, which keeps a repeated enable from loading it twice.
 */
#include "engine/nav/NavMeshSurface.h"

#include "engine/Engine.h"
#include "engine/nav/NavigationService.h"

namespace engine {

NavMeshSurface::~NavMeshSurface() {
    if (graphId_ >= 0)
        if (NavigationService* service = NavigationService::CurrentOrNull()) service->RemoveGraph(graphId_);
}

void NavMeshSurface::OnEnabled() {
    if (graphId_ >= 0 || !navMesh_.asset) return;
    graphId_ = Engine::Current().navigation().LoadGraph(*navMesh_.asset);
}

void NavMeshSurface::OnDisabled() {
    if (graphId_ < 0) return;
    if (NavigationService* service = NavigationService::CurrentOrNull()) service->RemoveGraph(graphId_);
    graphId_ = -1;
}

}  // namespace engine
