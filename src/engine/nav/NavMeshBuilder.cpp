/*
 * Turns a soup of triangles into a navigation graph whose tiles can be rebuilt later. Settings and
 * geometry are validated first, then the bounds are divided into a grid of square tiles in x and
 * z. Recast runs on each tile that has triangles near it, and the resulting layers are stored
 * compressed in the graph's tile cache. A second pass has the cache build the Detour mesh from
 * those layers, and the query is made last, on the finished mesh. A failure on the way fills
 * `error` and returns nullptr, so a caller gets a whole graph or none.
 */
#include "engine/nav/NavMeshBuilder.h"

#include "engine/nav/NavGraphHooks.h"
#include "engine/nav/NavMeshData.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

// Frees Recast's build structures however a tile's build ends.
struct TileScratch {
    // Null until allocated, and the rcFree functions accept null, so an early return after any
    // step frees just what exists.
    rcHeightfield* solid = nullptr;
    rcCompactHeightfield* compact = nullptr;
    rcHeightfieldLayerSet* layers = nullptr;
    ~TileScratch() {
        rcFreeHeightField(solid);
        rcFreeCompactHeightfield(compact);
        rcFreeHeightfieldLayerSet(layers);
    }
};

// Bits needed to number `v` things, rounded up: 4 gives 2, 5 gives 3, and 1 gives 0.
int Log2(unsigned v) {
    int bits = 0;
    while ((1u << bits) < v) ++bits;
    return bits;
}

// The geometry in the flat arrays Recast takes. Triangle t owns triangles[3t] to triangles[3t +
// 2], areas[t] and boxes[t], so the three arrays must grow together.
struct Input {
    std::vector<float> vertices;
    std::vector<int> triangles;
    std::vector<unsigned char> areas;  // after the slope test
    std::vector<glm::vec4> boxes;      // x/z extent of each triangle: min x, min z, max x, max z
};

// Flattens the source once, so that each tile only has to pick its triangles. Triangle indices are
// used unchecked, which is why the source has to pass Validate before this runs.
Input Prepare(const NavBuildSettings& s, const NavMeshSource& source) {
    Input in;
    in.vertices.reserve(source.vertices().size() * 3);
    for (const auto& v : source.vertices()) in.vertices.insert(in.vertices.end(), {v.x, v.y, v.z});
    const auto& tris = source.triangles();
    // The y of a unit normal is the cosine of the triangle's tilt, so the slope limit becomes a
    // lower bound on it. With a limit of 45 degrees minUp is about 0.707: a floor (1.0) passes, a
    // vertical wall (0) does not.
    float minUp = std::cos(glm::radians(s.agentMaxSlope));
    for (size_t t = 0; t < source.triangleCount(); ++t) {
        glm::vec3 a = source.vertices()[tris[3 * t]], b = source.vertices()[tris[3 * t + 1]],
                  c = source.vertices()[tris[3 * t + 2]];
        // The winding decides which side is up: a at the origin, b along +z and c along +x give a
        // normal along +y. Swapping b and c turns the same triangle face down and makes it
        // unwalkable. A triangle without area has length 0 and is sorted out before the division.
        glm::vec3 n = glm::cross(b - a, c - a);
        float len = glm::length(n);
        // Too steep or facing down: the triangle still blocks (it is rasterised) but nobody walks on it.
        unsigned char area = len > 0.0f && n.y / len > minUp ? source.areas()[t] : RC_NULL_AREA;
        in.triangles.insert(in.triangles.end(),
                            {static_cast<int>(tris[3 * t]), static_cast<int>(tris[3 * t + 1]), static_cast<int>(tris[3 * t + 2])});
        in.areas.push_back(area);
        in.boxes.push_back({std::min({a.x, b.x, c.x}), std::min({a.z, b.z, c.z}), std::max({a.x, b.x, c.x}),
                            std::max({a.z, b.z, c.z})});
    }
    return in;
}

}  // namespace

std::unique_ptr<NavGraph> NavMeshBuilder::Build(const NavMeshData& data, std::string& error) {
    return Build(data.settings(), data.source(), error);
}

std::unique_ptr<NavGraph> NavMeshBuilder::Build(const NavBuildSettings& s, const NavMeshSource& source,
                                                std::string& error) {
    error.clear();
    if (std::string bad = s.Validate(); !bad.empty()) {
        error = "bad build settings: " + bad;
        return nullptr;
    }
    if (std::string bad = source.Validate(); !bad.empty()) {
        error = "bad geometry: " + bad;
        return nullptr;
    }
    if (source.empty()) {
        error = "no walkable geometry";
        return nullptr;
    }
    Input in = Prepare(s, source);
    Bounds bounds = Bounds::Empty();
    for (const auto& v : source.vertices()) bounds.Encapsulate(v);
    glm::vec3 bmin = bounds.min(), bmax = bounds.max();
    // World length of a tile's side: 48 cells of 0.25 make 12 units.
    const float tileWorld = static_cast<float>(s.tileSize) * s.cellSize;
    // Partly covered tiles count as whole ones: 30 units over tiles of 12 is 2.5, so 3 tiles. The
    // counts stay in double until they have been compared with kMaxTiles, since huge bounds could
    // give a number that does not fit an int.
    double tilesX = std::ceil((static_cast<double>(bmax.x) - bmin.x) / tileWorld);
    double tilesZ = std::ceil((static_cast<double>(bmax.z) - bmin.z) / tileWorld);
    // Geometry with no extent along an axis would give 0 tiles there; it still needs one.
    tilesX = std::max(1.0, tilesX);
    tilesZ = std::max(1.0, tilesZ);
    if (tilesX * tilesZ > kMaxTiles) {
        error = "walkable area too large for its cell and tile size";
        return nullptr;
    }
    const int tw = static_cast<int>(tilesX), th = static_cast<int>(tilesZ);

    rcConfig cfg{};
    cfg.cs = s.cellSize;
    cfg.ch = s.cellHeight;
    cfg.walkableSlopeAngle = s.agentMaxSlope;
    // Sizes become whole cells, rounded against the agent: height and radius up, climb down. With
    // cells 0.3 wide and 0.2 high, a radius of 0.5 becomes 2 cells, a height of 1.9 becomes 10 and
    // a climb of 0.5 becomes 2. Rounding the other way would open gaps and steps the agent does
    // not fit.
    cfg.walkableHeight = static_cast<int>(std::ceil(s.agentHeight / s.cellHeight));
    cfg.walkableClimb = static_cast<int>(std::floor(s.agentMaxClimb / s.cellHeight));
    cfg.walkableRadius = static_cast<int>(std::ceil(s.agentRadius / s.cellSize));
    cfg.maxEdgeLen = static_cast<int>(s.edgeMaxLength / s.cellSize);
    cfg.maxSimplificationError = s.edgeMaxError;
    cfg.minRegionArea = s.regionMinSize * s.regionMinSize;
    cfg.mergeRegionArea = s.regionMergeSize * s.regionMergeSize;
    cfg.maxVertsPerPoly = DT_VERTS_PER_POLYGON;
    cfg.tileSize = s.tileSize;
    // Erosion reaches walkableRadius cells inwards, so the border must be wider than that for a
    // tile's own cells to come out as if the ground went on. A radius of 2 gives a border of 5,
    // and a tile of 48 cells is built on a field of 58 by 58.
    cfg.borderSize = cfg.walkableRadius + 3;
    cfg.width = cfg.tileSize + cfg.borderSize * 2;
    cfg.height = cfg.tileSize + cfg.borderSize * 2;
    cfg.detailSampleDist = s.detailSampleDistance < 0.9f ? 0 : s.cellSize * s.detailSampleDistance;
    cfg.detailSampleMaxError = s.cellHeight * s.detailMaxError;

    auto graph = std::unique_ptr<NavGraph>(new NavGraph());
    graph->settings_ = s;
    graph->bounds_ = bounds;

    // Each layer takes a tile slot of its own in both the cache and the mesh, so room is kept for
    // the most layers in every grid cell.
    const int maxTiles = tw * th * kMaxLayersPerTile;
    const int tileBits = Log2(static_cast<unsigned>(maxTiles));
    // Tiles and polygons share 22 bits. A 3 by 3 grid has 36 slots, which take 6 bits and leave
    // 16, or 65536 polygons per tile. The largest grid, 1024 tiles with 4 layers, takes 12 bits
    // and leaves 10, or 1024 polygons per tile.
    const int polyBits = 22 - tileBits;  // 32-bit polygon handles keep 10 bits of salt

    dtTileCacheParams tcp{};
    tcp.orig[0] = bmin.x;
    tcp.orig[1] = bmin.y;
    tcp.orig[2] = bmin.z;
    tcp.cs = s.cellSize;
    tcp.ch = s.cellHeight;
    tcp.width = s.tileSize;
    tcp.height = s.tileSize;
    // The tile cache takes the agent's sizes in world units, unlike the cell counts in `cfg`.
    tcp.walkableHeight = s.agentHeight;
    tcp.walkableRadius = s.agentRadius;
    tcp.walkableClimb = s.agentMaxClimb;
    tcp.maxSimplificationError = s.edgeMaxError;
    tcp.maxTiles = maxTiles;
    tcp.maxObstacles = s.maxObstacles;
    // The cache keeps pointers to the hooks' allocator, compressor and flags objects, so these
    // must outlive it.
    graph->tileCache_ = dtAllocTileCache();
    if (!graph->tileCache_ ||
        dtStatusFailed(graph->tileCache_->init(&tcp, &graph->hooks_->alloc, &graph->hooks_->compressor, &graph->hooks_->flags))) {
        error = "could not make the tile cache";
        return nullptr;
    }
    dtNavMeshParams nmp{};
    // Origin and tile size must equal the cache's, because the cache adds its tiles to this mesh
    // under the same tile coordinates.
    nmp.orig[0] = bmin.x;
    nmp.orig[1] = bmin.y;
    nmp.orig[2] = bmin.z;
    nmp.tileWidth = tileWorld;
    nmp.tileHeight = tileWorld;
    nmp.maxTiles = maxTiles;
    nmp.maxPolys = 1 << polyBits;
    graph->navMesh_ = dtAllocNavMesh();
    if (!graph->navMesh_ || dtStatusFailed(graph->navMesh_->init(&nmp))) {
        error = "could not make the navigation mesh";
        return nullptr;
    }

    // False turns off Recast's logging and timers; failures are reported through `error`.
    rcContext ctx(false);
    std::vector<unsigned char> tileAreas;
    std::vector<int> tileTris;
    for (int ty = 0; ty < th; ++ty) {
        for (int tx = 0; tx < tw; ++tx) {
            float tbmin[3] = {bmin.x + tx * tileWorld, bmin.y, bmin.z + ty * tileWorld};
            float tbmax[3] = {bmin.x + (tx + 1) * tileWorld, bmax.y, bmin.z + (ty + 1) * tileWorld};
            // The border lets the erosion and the layer edges see the neighbouring tiles' ground.
            float border = static_cast<float>(cfg.borderSize) * cfg.cs;
            // Only x and z grow by the border. In y each tile already spans the full bounds, so
            // floors above one another are built together and separated into layers later.
            tbmin[0] -= border;
            tbmin[2] -= border;
            tbmax[0] += border;
            tbmax[2] += border;
            tileTris.clear();
            tileAreas.clear();
            for (size_t t = 0; t < in.boxes.size(); ++t) {
                const auto& b = in.boxes[t];
                // The box holds min x, min z, max x and max z in x, y, z and w, so b.y and b.w are
                // compared with the tile's z range. A triangle that touches several bordered tiles
                // is given to each of them.
                if (b.x > tbmax[0] || b.z < tbmin[0] || b.y > tbmax[2] || b.w < tbmin[2]) continue;
                tileTris.insert(tileTris.end(), in.triangles.begin() + static_cast<long>(3 * t),
                                in.triangles.begin() + static_cast<long>(3 * t + 3));
                tileAreas.push_back(in.areas[t]);
            }
            // Without triangles there is nothing to store; the grid cell simply has no layers in
            // the cache.
            if (tileAreas.empty()) continue;

            TileScratch scratch;
            scratch.solid = rcAllocHeightfield();
            if (!scratch.solid || !rcCreateHeightfield(&ctx, *scratch.solid, cfg.width, cfg.height, tbmin, tbmax, cfg.cs, cfg.ch)) {
                error = "out of memory building a tile";
                return nullptr;
            }
            // The picked triangles keep their indices into the full vertex array, so all vertices
            // are passed for each tile.
            if (!rcRasterizeTriangles(&ctx, in.vertices.data(), static_cast<int>(in.vertices.size() / 3), tileTris.data(),
                                      tileAreas.data(), static_cast<int>(tileAreas.size()), *scratch.solid, cfg.walkableClimb)) {
                error = "could not rasterise the geometry";
                return nullptr;
            }
            // This filter makes low obstacles such as kerbs walkable, while the next two take
            // walkability away from ledges and from places with too little headroom. It has to
            // come first, or it could bring back spans they removed.
            rcFilterLowHangingWalkableObstacles(&ctx, cfg.walkableClimb, *scratch.solid);
            rcFilterLedgeSpans(&ctx, cfg.walkableHeight, cfg.walkableClimb, *scratch.solid);
            rcFilterWalkableLowHeightSpans(&ctx, cfg.walkableHeight, *scratch.solid);
            scratch.compact = rcAllocCompactHeightfield();
            if (!scratch.compact ||
                !rcBuildCompactHeightfield(&ctx, cfg.walkableHeight, cfg.walkableClimb, *scratch.solid, *scratch.compact)) {
                error = "could not build a compact heightfield";
                return nullptr;
            }
            // Pulls the walkable area back from walls and edges by the agent's radius, so that a
            // path can treat the agent as a point.
            if (!rcErodeWalkableArea(&ctx, cfg.walkableRadius, *scratch.compact)) {
                error = "could not erode the walkable area";
                return nullptr;
            }
            scratch.layers = rcAllocHeightfieldLayerSet();
            if (!scratch.layers ||
                !rcBuildHeightfieldLayers(&ctx, *scratch.compact, cfg.borderSize, cfg.walkableHeight, *scratch.layers)) {
                error = "could not build the tile layers";
                return nullptr;
            }
            // Slots were counted for kMaxLayersPerTile layers per grid cell, so layers beyond that
            // are left out.
            int layerCount = std::min(scratch.layers->nlayers, kMaxLayersPerTile);
            for (int i = 0; i < layerCount; ++i) {
                const rcHeightfieldLayer& layer = scratch.layers->layers[i];
                dtTileCacheLayerHeader header{};
                header.magic = DT_TILECACHE_MAGIC;
                header.version = DT_TILECACHE_VERSION;
                header.tx = tx;
                header.ty = ty;
                // Tells apart layers that share tx and ty, such as a bridge and the road below it.
                header.tlayer = i;
                dtVcopy(header.bmin, layer.bmin);
                dtVcopy(header.bmax, layer.bmax);
                // The header has one byte for each of these. The layer comes without the border,
                // so its width is tileSize, which must not exceed 255.
                header.width = static_cast<unsigned char>(layer.width);
                header.height = static_cast<unsigned char>(layer.height);
                header.minx = static_cast<unsigned char>(layer.minx);
                header.maxx = static_cast<unsigned char>(layer.maxx);
                header.miny = static_cast<unsigned char>(layer.miny);
                header.maxy = static_cast<unsigned char>(layer.maxy);
                header.hmin = static_cast<unsigned short>(layer.hmin);
                header.hmax = static_cast<unsigned short>(layer.hmax);
                unsigned char* data = nullptr;
                int dataSize = 0;
                // Compresses the layer into a newly allocated buffer, which belongs to this
                // function until the cache accepts it.
                if (dtStatusFailed(dtBuildTileCacheLayer(&graph->hooks_->compressor, &header, layer.heights, layer.areas,
                                                         layer.cons, &data, &dataSize))) {
                    error = "could not store a tile layer";
                    return nullptr;
                }
                if (dtStatusFailed(graph->tileCache_->addTile(data, dataSize, DT_COMPRESSEDTILE_FREE_DATA, nullptr))) {
                    // With DT_COMPRESSEDTILE_FREE_DATA the cache owns the buffer only once addTile
                    // succeeds, so after a failure it must be freed here.
                    dtFree(data);
                    error = "could not add a tile layer";
                    return nullptr;
                }
            }
        }
    }
    // Each call unpacks the layers stored for one grid cell, makes polygons from them and adds
    // them to the mesh. A cell that was skipped above adds nothing.
    for (int ty = 0; ty < th; ++ty)
        for (int tx = 0; tx < tw; ++tx) graph->tileCache_->buildNavMeshTilesAt(tx, ty, graph->navMesh_);

    int polygons = 0;
    for (int i = 0; i < graph->navMesh_->getMaxTiles(); ++i) {
        // The cast picks Detour's public const getTile; the overload for a non-const mesh is
        // private. Slots that hold no tile have a null header.
        const dtMeshTile* tile = static_cast<const dtNavMesh*>(graph->navMesh_)->getTile(i);
        if (!tile || !tile->header) continue;
        // Polygon handles have room for this many polygons per tile; more would alias.
        if (tile->header->polyCount > (1 << polyBits)) {
            error = "a tile has more polygons than its handles can number";
            return nullptr;
        }
        polygons += tile->header->polyCount;
    }
    // Triangles alone do not ensure a mesh: all may be too steep, or erosion may use up the
    // ground, as with a strip 0.8 wide and an agent radius of 0.5.
    if (polygons == 0) {
        error = "nothing walkable in the geometry";
        return nullptr;
    }
    graph->query_ = dtAllocNavMeshQuery();
    // The query keeps a pointer to the mesh, which must outlive it. 4096 is the size of its node
    // pool; a path search that runs out of nodes ends with a partial path.
    if (!graph->query_ || dtStatusFailed(graph->query_->init(graph->navMesh_, 4096))) {
        error = "could not make the query";
        return nullptr;
    }
    return graph;
}

}  // namespace engine
