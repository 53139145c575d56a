#include "engine/nav/NavGraph.h"

#include "engine/nav/NavGraphHooks.h"

#include <DetourCrowd.h>
#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

constexpr int kMaxPathPolygons = 1024;
constexpr int kMaxCorners = 256;

const float* Ptr(const glm::vec3& v) { return &v.x; }

// Detour turns coordinates into tile numbers by plain conversion to int, which a NaN or a point
// beyond the int range makes undefined; such points are on no mesh.
bool Usable(const glm::vec3& v) {
    constexpr float kFar = 1e7f;
    return std::fabs(v.x) < kFar && std::fabs(v.y) < kFar && std::fabs(v.z) < kFar;
}
glm::vec3 Vec(const float* p) { return {p[0], p[1], p[2]}; }

}  // namespace

NavGraph::NavGraph() : filter_(std::make_unique<dtQueryFilter>()), hooks_(std::make_unique<Hooks>()) {
    filter_->setIncludeFlags(kWalkableFlag);
    filter_->setExcludeFlags(0);
}

NavGraph::~NavGraph() {
    // The crowd and the query point into the mesh; the tile cache adds and removes its tiles.
    if (crowd_) dtFreeCrowd(crowd_);
    if (query_) dtFreeNavMeshQuery(query_);
    if (tileCache_) dtFreeTileCache(tileCache_);
    if (navMesh_) dtFreeNavMesh(navMesh_);
}

const dtQueryFilter& NavGraph::filter() const { return *filter_; }

int NavGraph::polygonCount() const {
    const dtNavMesh* mesh = navMesh_;
    int count = 0;
    for (int i = 0; i < mesh->getMaxTiles(); ++i) {
        const dtMeshTile* tile = mesh->getTile(i);
        if (tile && tile->header) count += tile->header->polyCount;
    }
    return count;
}

bool NavGraph::FindNearest(const glm::vec3& position, const glm::vec3& halfExtents, NavPoint& result) const {
    if (!Usable(position) || !Usable(halfExtents) || !Usable(position + halfExtents) || !Usable(position - halfExtents))
        return false;
    dtPolyRef ref = 0;
    float nearest[3];
    if (dtStatusFailed(query_->findNearestPoly(Ptr(position), Ptr(halfExtents), filter_.get(), &ref, nearest)) || !ref)
        return false;
    result = {Vec(nearest), ref, id_};
    return true;
}

bool NavGraph::FindNearestAnyDistance(const glm::vec3& position, NavPoint& result) const {
    if (!Usable(position)) return false;
    // Search from the point of the mesh's bounds nearest to `position`: Detour visits every tile
    // cell a search box covers, so a box reaching out to a far point would take for ever. The
    // box starts small (most points are near the ground) and grows until it covers the bounds.
    glm::vec3 from = glm::clamp(position, bounds_.min() - 1.0f, bounds_.max() + 1.0f);
    glm::vec3 far = glm::max(glm::abs(from - bounds_.min()), glm::abs(from - bounds_.max())) + 1.0f;
    float reach = std::max({far.x, far.y, far.z});
    for (float h = 2.0f;; h *= 4.0f) {
        float size = std::min(h, reach);
        if (FindNearest(from, glm::vec3(size, std::min(size * 2.0f, reach), size), result)) break;
        if (size >= reach) return false;
    }
    if (from != position) ClosestPointOnPolygon(result.polygon, position, result.position);
    return true;
}

bool NavGraph::ClosestPointOnPolygon(uint64_t polygon, const glm::vec3& position, glm::vec3& result) const {
    float closest[3];
    if (!Usable(position)) return false;
    if (dtStatusFailed(query_->closestPointOnPoly(static_cast<dtPolyRef>(polygon), Ptr(position), closest, nullptr)))
        return false;
    result = Vec(closest);
    return true;
}

NavPath NavGraph::FindPath(const glm::vec3& start, const glm::vec3& end) const {
    NavPath path;
    path.graph = id_;
    path.start = start;
    path.end = end;
    path.status = NavPathStatus::Invalid;
    NavPoint from, to;
    if (!FindNearestAnyDistance(start, from) || !FindNearestAnyDistance(end, to)) return path;
    dtPolyRef polys[kMaxPathPolygons];
    int count = 0;
    dtStatus status = query_->findPath(static_cast<dtPolyRef>(from.polygon), static_cast<dtPolyRef>(to.polygon),
                                       Ptr(from.position), Ptr(to.position), filter_.get(), polys, &count,
                                       kMaxPathPolygons);
    if (dtStatusFailed(status) || count == 0) return path;
    path.polygons.assign(polys, polys + count);
    glm::vec3 target = to.position;
    // A partial path ends on its last polygon: walk to the point of it nearest the goal.
    bool partial = polys[count - 1] != static_cast<dtPolyRef>(to.polygon);
    if (partial) ClosestPointOnPolygon(polys[count - 1], to.position, target);
    path.corners = StraightPath(from.position, target, path.polygons);
    if (path.corners.empty()) return path;
    path.status = partial ? NavPathStatus::Partial : NavPathStatus::Complete;
    return path;
}

std::vector<glm::vec3> NavGraph::StraightPath(const glm::vec3& start, const glm::vec3& end,
                                              const std::vector<uint64_t>& polygons) const {
    std::vector<glm::vec3> corners;
    if (polygons.empty()) return corners;
    std::vector<dtPolyRef> refs(polygons.begin(), polygons.end());
    float points[kMaxCorners * 3];
    int count = 0;
    if (dtStatusFailed(query_->findStraightPath(Ptr(start), Ptr(end), refs.data(), static_cast<int>(refs.size()),
                                                points, nullptr, nullptr, &count, kMaxCorners)))
        return corners;
    corners.reserve(static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) corners.push_back(Vec(points + 3 * i));
    return corners;
}

bool NavGraph::Raycast(const glm::vec3& start, const glm::vec3& end, NavRaycastHit& hit) const {
    hit = {};
    if (!Usable(end)) return false;
    NavPoint from;
    if (!FindNearest(start, glm::vec3(2.0f, 4.0f, 2.0f), from)) return false;
    dtRaycastHit ray{};
    dtPolyRef polys[kMaxPathPolygons];
    ray.path = polys;
    ray.maxPath = kMaxPathPolygons;
    if (dtStatusFailed(query_->raycast(static_cast<dtPolyRef>(from.polygon), Ptr(from.position), Ptr(end),
                                       filter_.get(), 0, &ray)))
        return false;
    glm::vec3 delta = end - from.position;
    float length = glm::length(glm::vec2(delta.x, delta.z));
    hit.hit = ray.t <= 1.0f;
    float t = hit.hit ? ray.t : 1.0f;
    hit.position = from.position + delta * t;
    hit.normal = Vec(ray.hitNormal);
    hit.distance = length * t;
    hit.polygon = ray.pathCount > 0 ? polys[ray.pathCount - 1] : from.polygon;
    // The ray runs in the ground plane; give the point the height of the mesh where it stops.
    float height;
    if (dtStatusSucceed(query_->getPolyHeight(static_cast<dtPolyRef>(hit.polygon), Ptr(hit.position), &height)))
        hit.position.y = height;
    return true;
}

bool NavGraph::RandomPointAroundCircle(const glm::vec3& center, float radius, NavPoint& result,
                                       const std::function<float()>& random) const {
    NavPoint start;
    if (!(radius >= 0.0f) || radius > 1e6f || !FindNearestAnyDistance(center, start)) return false;
    // Detour takes a plain function pointer; the draw is made through a thread-local hand-off.
    static thread_local const std::function<float()>* current = nullptr;
    current = &random;
    auto draw = []() -> float { return std::clamp((*current)(), 0.0f, 1.0f); };
    dtPolyRef ref = 0;
    float point[3];
    dtStatus status = query_->findRandomPointAroundCircle(static_cast<dtPolyRef>(start.polygon), Ptr(start.position),
                                                          radius, filter_.get(), draw, &ref, point);
    current = nullptr;
    if (dtStatusFailed(status) || !ref) return false;
    result = {Vec(point), ref, id_};
    return true;
}

std::vector<NavNode> NavGraph::FindReachable(const glm::vec3& start, float maxCost) const {
    std::vector<NavNode> nodes;
    NavPoint from;
    if (!(maxCost >= 0.0f) || maxCost > 1e6f || !FindNearestAnyDistance(start, from)) return nodes;
    // The circle search is Dijkstra over polygons bounded by the circle; a polygon farther than
    // the circle also costs more than its radius, so the cost test below is the only one that matters.
    constexpr int kMax = 4096;
    std::vector<dtPolyRef> refs(kMax);
    std::vector<float> costs(kMax);
    int count = 0;
    query_->findPolysAroundCircle(static_cast<dtPolyRef>(from.polygon), Ptr(from.position), maxCost, filter_.get(),
                                  refs.data(), nullptr, costs.data(), &count, kMax);
    for (int i = 0; i < count; ++i) {
        if (costs[static_cast<size_t>(i)] > maxCost) continue;
        nodes.push_back({refs[static_cast<size_t>(i)], id_, PolygonArea(refs[static_cast<size_t>(i)]),
                         costs[static_cast<size_t>(i)]});
    }
    return nodes;
}

bool NavGraph::PolygonVertices(uint64_t polygon, std::vector<float>& xyz) const {
    const dtMeshTile* tile = nullptr;
    const dtPoly* poly = nullptr;
    if (dtStatusFailed(navMesh_->getTileAndPolyByRef(static_cast<dtPolyRef>(polygon), &tile, &poly))) return false;
    xyz.clear();
    for (int i = 0; i < poly->vertCount; ++i) {
        const float* v = &tile->verts[poly->verts[i] * 3];
        xyz.insert(xyz.end(), v, v + 3);
    }
    return poly->vertCount >= 3;
}

float NavGraph::PolygonArea(uint64_t polygon) const {
    std::vector<float> v;
    if (!PolygonVertices(polygon, v)) return 0.0f;
    float area = 0.0f;
    int n = static_cast<int>(v.size() / 3);
    for (int i = 2; i < n; ++i) area += dtTriArea2D(&v[0], &v[static_cast<size_t>(i - 1) * 3], &v[static_cast<size_t>(i) * 3]);
    // dtTriArea2D gives twice the triangle's area.
    return std::fabs(area) * 0.5f;
}

bool NavGraph::RandomPointOnPolygon(uint64_t polygon, float u, float v, glm::vec3& result) const {
    std::vector<float> verts;
    if (!PolygonVertices(polygon, verts)) return false;
    int n = static_cast<int>(verts.size() / 3);
    std::vector<float> areas(static_cast<size_t>(n));
    float point[3];
    dtRandomPointInConvexPoly(verts.data(), n, areas.data(), std::clamp(u, 0.0f, 1.0f), std::clamp(v, 0.0f, 1.0f), point);
    float height;
    if (dtStatusSucceed(query_->getPolyHeight(static_cast<dtPolyRef>(polygon), point, &height))) point[1] = height;
    result = Vec(point);
    return true;
}

uint32_t NavGraph::AddCylinderObstacle(const glm::vec3& bottomCenter, float radius, float height) {
    dtObstacleRef ref = 0;
    dtStatus status = tileCache_->addObstacle(Ptr(bottomCenter), radius, height, &ref);
    // The cache takes a limited number of changes between updates: apply those and try again.
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        UpdateObstacles();
        status = tileCache_->addObstacle(Ptr(bottomCenter), radius, height, &ref);
    }
    return dtStatusFailed(status) ? 0 : ref;
}

uint32_t NavGraph::AddBoxObstacle(const glm::vec3& center, const glm::vec3& halfExtents, float yRadians) {
    dtObstacleRef ref = 0;
    dtStatus status = tileCache_->addBoxObstacle(Ptr(center), Ptr(halfExtents), yRadians, &ref);
    if (dtStatusFailed(status) && dtStatusDetail(status, DT_BUFFER_TOO_SMALL)) {
        UpdateObstacles();
        status = tileCache_->addBoxObstacle(Ptr(center), Ptr(halfExtents), yRadians, &ref);
    }
    return dtStatusFailed(status) ? 0 : ref;
}

void NavGraph::RemoveObstacle(uint32_t obstacle) {
    if (!obstacle) return;
    if (dtStatusDetail(tileCache_->removeObstacle(obstacle), DT_BUFFER_TOO_SMALL)) {
        UpdateObstacles();
        tileCache_->removeObstacle(obstacle);
    }
}

bool NavGraph::UpdateObstacles() {
    bool upToDate = true;
    tileCache_->update(0.0f, navMesh_, &upToDate);
    return upToDate;
}

void NavGraph::FlushObstacles() {
    // Each update rebuilds a bounded number of tiles; a table full of changes is still finite.
    for (int i = 0; i < 4096 && !UpdateObstacles(); ++i) {
    }
}

dtCrowd* NavGraph::crowd() {
    if (!crowd_) {
        crowd_ = dtAllocCrowd();
        crowd_->init(kMaxCrowdAgents, std::max(2.0f, settings_.agentRadius * 4.0f), navMesh_);
        crowd_->getEditableFilter(0)->setIncludeFlags(kWalkableFlag);
    }
    return crowd_;
}

}  // namespace engine
