#pragma once

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavGraph.h"
#include "engine/nav/NavMeshSource.h"

#include <memory>
#include <string>

namespace engine {

class NavMeshData;

// Builds a tiled navigation graph from walkable geometry with Recast: each tile's heightfield is
// rasterised, filtered, eroded by the agent radius and split into layers, which the graph's tile
// cache turns into Detour tiles (and rebuilds when obstacles cut them).
class NavMeshBuilder {
public:
    // Most tiles (with their layers) one graph may have; bounds larger than this for the cell
    // and tile size are refused rather than built for minutes.
    static constexpr int kMaxTiles = 1024;
    static constexpr int kMaxLayersPerTile = 4;

    // The graph, or nullptr with `error` telling why (bad settings or geometry, nothing
    // walkable, a mesh too large).
    static std::unique_ptr<NavGraph> Build(const NavBuildSettings& settings, const NavMeshSource& source,
                                           std::string& error);
    static std::unique_ptr<NavGraph> Build(const NavMeshData& data, std::string& error);
};

}  // namespace engine
