#pragma once

#include <string>

namespace engine {

// How a navigation mesh is cut from its walkable geometry: the voxel sizes, the agent it is made
// for and the tile size. Stored with the geometry in a navmesh file, so a file always rebuilds the
// same mesh. Lengths in world units, angles in degrees.
struct NavBuildSettings {
    float cellSize = 0.3f;
    float cellHeight = 0.2f;
    float agentHeight = 2.0f;
    float agentRadius = 0.5f;
    float agentMaxClimb = 0.4f;
    float agentMaxSlope = 45.0f;
    float edgeMaxLength = 12.0f;
    float edgeMaxError = 1.3f;
    float detailSampleDistance = 6.0f;
    float detailMaxError = 1.0f;
    // Cells along each side of a tile; a tile is rebuilt whole when an obstacle cuts it.
    int tileSize = 48;
    // Regions smaller than this many cells (per side) are dropped; smaller ones are merged.
    int regionMinSize = 8;
    int regionMergeSize = 20;
    int maxObstacles = 128;

    // Empty when every value is within what the builder accepts, else what is wrong. Files are
    // untrusted, so the builder never sees settings that did not pass.
    std::string Validate() const;
};

}  // namespace engine
