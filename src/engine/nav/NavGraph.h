#pragma once

#include "engine/nav/NavBuildSettings.h"
#include "engine/nav/NavNode.h"
#include "engine/nav/NavPath.h"
#include "engine/nav/NavPoint.h"
#include "engine/nav/NavRaycastHit.h"
#include "engine/render/Bounds.h"

#include <glm/glm.hpp>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class dtNavMesh;
class dtNavMeshQuery;
class dtQueryFilter;
class dtTileCache;
class dtCrowd;

namespace engine {

// One tiled navigation mesh with its tile cache (for obstacle cuts), its query object and, once
// an agent needs it, its crowd. Made by NavMeshBuilder; the NavigationService holds the loaded
// graphs. Main thread only: the query object keeps search state between calls.
class NavGraph {
public:
    // Polygon flag of walkable polygons; the queries include only these.
    static constexpr unsigned short kWalkableFlag = 1;
    static constexpr int kMaxCrowdAgents = 512;

    ~NavGraph();
    NavGraph(const NavGraph&) = delete;
    NavGraph& operator=(const NavGraph&) = delete;

    int id() const { return id_; }
    const NavBuildSettings& settings() const { return settings_; }
    // Bounds of the walkable geometry the mesh was built from.
    const Bounds& bounds() const { return bounds_; }
    int polygonCount() const;

    // The nearest point on the mesh within the box of `halfExtents` around `position`.
    bool FindNearest(const glm::vec3& position, const glm::vec3& halfExtents, NavPoint& result) const;
    // The nearest point however far: the box grows until it finds a polygon or covers the mesh.
    bool FindNearestAnyDistance(const glm::vec3& position, NavPoint& result) const;
    // The point of `polygon` nearest to `position` in the ground plane (x and z), on its surface.
    bool ClosestPointOnPolygon(uint64_t polygon, const glm::vec3& position, glm::vec3& result) const;

    // The path from `start` to `end`, both first moved to the mesh (any distance).
    NavPath FindPath(const glm::vec3& start, const glm::vec3& end) const;
    // Straight corners from `start` to `end` along the given polygon corridor.
    std::vector<glm::vec3> StraightPath(const glm::vec3& start, const glm::vec3& end,
                                        const std::vector<uint64_t>& polygons) const;
    // A ray along the mesh surface from `start` (moved to the mesh) towards `end`.
    bool Raycast(const glm::vec3& start, const glm::vec3& end, NavRaycastHit& hit) const;
    // A random point on the polygons connected to `center` whose edges lie within `radius`.
    bool RandomPointAroundCircle(const glm::vec3& center, float radius, NavPoint& result,
                                 const std::function<float()>& random) const;
    // Every polygon reachable from `start` within a path cost of `maxCost` (world units).
    std::vector<NavNode> FindReachable(const glm::vec3& start, float maxCost) const;
    // A uniform random point on the polygon, from two uniform numbers in [0, 1].
    bool RandomPointOnPolygon(uint64_t polygon, float u, float v, glm::vec3& result) const;
    float PolygonArea(uint64_t polygon) const;

    // Obstacles cut the mesh where they stand once UpdateObstacles has rebuilt the tiles they
    // touch. 0 when the obstacle table is full.
    uint32_t AddCylinderObstacle(const glm::vec3& bottomCenter, float radius, float height);
    uint32_t AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yRadians);
    void RemoveObstacle(uint32_t obstacle);
    // Applies queued obstacle changes, rebuilding a bounded number of tiles per call; true when
    // nothing is left to do.
    bool UpdateObstacles();
    // Applies every queued obstacle change now.
    void FlushObstacles();

    dtNavMesh* navMesh() const { return navMesh_; }
    dtNavMeshQuery* query() const { return query_; }
    const dtQueryFilter& filter() const;
    // The crowd of this graph's agents, made at first use.
    dtCrowd* crowd();
    dtCrowd* crowdIfMade() const { return crowd_; }

private:
    friend class NavMeshBuilder;
    friend class NavigationService;
    struct Hooks;

    NavGraph();
    bool PolygonVertices(uint64_t polygon, std::vector<float>& xyz) const;

    int id_ = -1;
    NavBuildSettings settings_;
    Bounds bounds_ = Bounds::Empty();
    dtNavMesh* navMesh_ = nullptr;
    dtNavMeshQuery* query_ = nullptr;
    dtTileCache* tileCache_ = nullptr;
    dtCrowd* crowd_ = nullptr;
    std::unique_ptr<dtQueryFilter> filter_;
    std::unique_ptr<Hooks> hooks_;
};

}  // namespace engine
