#pragma once

namespace engine {

// Registers navigation's content types: the asset type "NavMesh" (with the ".navmesh" extension
// of built-in resources) and the components scene files may hold ("engine.NavWalkable",
// "engine.NavMeshSurface", "engine.NavMeshAgent", "engine.NavMeshObstacle", "engine.NavAvoidanceAgent"). Once per process.
class NavigationTypes {
public:
    static void Register();
};

}  // namespace engine
