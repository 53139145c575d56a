/*
 * Copies a mesh's triangles in local space and answers ray and nearest-point queries on them with
 * the help of a Bullet bounding volume tree. The tree only proposes triangles; the two callback
 * classes do the exact geometry in double precision from the copied arrays. Rays are tested in
 * local space, whereas nearest points are measured in world space, since scale changes which point
 * is nearest. A mesh that is unreadable, not finite or without triangles gets no tree: rays then
 * miss and ClosestPoint returns its input.
 */
#include "engine/physics/CollisionMesh.h"

#include "engine/core/Log.h"
#include "engine/physics/ColliderPose.h"
#include "engine/render/Mesh.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

btVector3 Bt(const glm::dvec3& v) {
    return btVector3(static_cast<btScalar>(v.x), static_cast<btScalar>(v.y), static_cast<btScalar>(v.z));
}

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The point of triangle abc nearest to p, with its weights on a, b and c (Ericson's regions).
glm::dvec3 ClosestOnTriangle(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b, const glm::dvec3& c,
                             glm::dvec3& weights) {
    // Corners and edges are ruled out one by one, and what remains is the face. The order matters:
    // each edge test relies on the corner tests before it having returned. In every case the
    // weights add up to 1 and rebuild the returned point from a, b and c.
    const glm::dvec3 ab = b - a, ac = c - a, ap = p - a;
    const double d1 = glm::dot(ab, ap), d2 = glm::dot(ac, ap);
    if (d1 <= 0 && d2 <= 0) {
        weights = {1, 0, 0};
        return a;
    }
    const glm::dvec3 bp = p - b;
    const double d3 = glm::dot(ab, bp), d4 = glm::dot(ac, bp);
    if (d3 >= 0 && d4 <= d3) {
        weights = {0, 1, 0};
        return b;
    }
    const double vc = d1 * d4 - d3 * d2;
    // vc is not positive when p lies beyond edge ab, and the signs of d1 and d3 put its projection
    // between the ends. For a = (0, 0, 0), b = (4, 0, 0), c = (0, 4, 0) and p = (1, -2, 0): d1 =
    // 4, d3 = -12, v = 0.25 and the result is (1, 0, 0).
    if (vc <= 0 && d1 >= 0 && d3 <= 0) {
        const double v = d1 / (d1 - d3);
        weights = {1 - v, v, 0};
        return a + v * ab;
    }
    const glm::dvec3 cp = p - c;
    const double d5 = glm::dot(ab, cp), d6 = glm::dot(ac, cp);
    if (d6 >= 0 && d5 <= d6) {
        weights = {0, 0, 1};
        return c;
    }
    const double vb = d5 * d2 - d1 * d6;
    if (vb <= 0 && d2 >= 0 && d6 <= 0) {
        const double w = d2 / (d2 - d6);
        weights = {1 - w, 0, w};
        return a + w * ac;
    }
    const double va = d3 * d6 - d5 * d4;
    // The same test for edge bc, with w running from b to c.
    if (va <= 0 && (d4 - d3) >= 0 && (d5 - d6) >= 0) {
        const double w = (d4 - d3) / ((d4 - d3) + (d5 - d6));
        weights = {0, 1 - w, w};
        return b + w * (c - b);
    }
    const double sum = va + vb + vc;
    if (!(std::abs(sum) > 0)) {  // a degenerate triangle whose corners coincide
        weights = {1, 0, 0};
        return a;
    }
    // Here p projects into the face, and va, vb and vc are in proportion to the weights of a, b
    // and c.
    const double v = vb / sum, w = vc / sum;
    weights = {1 - v - w, v, w};
    return a + ab * v + ac * w;
}

// The entry and exit parameters of the line origin + t * direction through a box, clipped to
// [t0, t1]; false when it misses.
bool ClipToBox(const glm::dvec3& origin, const glm::dvec3& direction, const glm::dvec3& lo, const glm::dvec3& hi,
               double& t0, double& t1) {
    for (int i = 0; i < 3; ++i) {
        // A line parallel to these two faces cannot be divided by; it either misses the box or is
        // not limited by this axis.
        if (std::abs(direction[i]) < 1e-300) {
            if (origin[i] < lo[i] || origin[i] > hi[i]) return false;
            continue;
        }
        double a = (lo[i] - origin[i]) / direction[i];
        double b = (hi[i] - origin[i]) / direction[i];
        if (a > b) std::swap(a, b);
        t0 = std::max(t0, a);
        t1 = std::min(t1, b);
        // The caller's starting range takes part, so with t0 = 0 a box behind the origin is a
        // miss.
        if (t0 > t1) return false;
    }
    return true;
}

// Visits the triangles the tree offers along a ray and keeps the nearest crossing.
class NearestTriangle final : public btTriangleCallback {
public:
    struct Result {
        int triangle = -1;
        double distance = 0;
        glm::dvec3 weights{0.0};
    };

    NearestTriangle(const std::vector<glm::vec3>& positions, const std::vector<int>& indices, const glm::dvec3& origin,
                    const glm::dvec3& direction, double maxDistance, double handedness, bool hitBackfaces)
        : positions_(positions),
          indices_(indices),
          origin_(origin),
          direction_(direction),
          handedness_(handedness),
          hitBackfaces_(hitBackfaces) {
        // The limit doubles as the best distance so far, so only hits within maxDistance are
        // accepted and each one tightens it; triangle stays -1 until the first.
        best_.distance = maxDistance;
    }

    void processTriangle(btVector3*, int, int triangle) override {
        // The mesh has a single part, so the triangle number alone finds its three indices. The
        // corners come from the copied arrays, not from the ones Bullet passes.
        const size_t base = static_cast<size_t>(triangle) * 3;
        const glm::dvec3 a = positions_[static_cast<size_t>(indices_[base])];
        const glm::dvec3 b = positions_[static_cast<size_t>(indices_[base + 1])];
        const glm::dvec3 c = positions_[static_cast<size_t>(indices_[base + 2])];
        const glm::dvec3 e1 = b - a, e2 = c - a;
        // Solves origin + t * direction = a + u * e1 + v * e2 by Cramer's rule. For a = (0, 0, 0),
        // b = (1, 0, 0), c = (0, 1, 0) and a ray from (0.25, 0.25, 2) along -z: det = 1, u = 0.25,
        // v = 0.25 and t = 2.
        const glm::dvec3 p = glm::cross(direction_, e2);
        const double det = glm::dot(e1, p);
        // det = -dot(cross(e1, e2), direction): positive when the ray meets the front.
        if (std::abs(det) < 1e-30) return;
        // A mirrored pose has handedness -1, which swaps the side that counts as the front.
        if (!hitBackfaces_ && det * handedness_ <= 0) return;
        const double inv = 1.0 / det;
        const glm::dvec3 s = origin_ - a;
        // A little slack at the edges, so that a ray through the edge two triangles share
        // cannot slip between them by rounding.
        constexpr double kSlack = 1e-9;
        const double u = glm::dot(s, p) * inv;
        if (u < -kSlack || u > 1 + kSlack) return;
        const glm::dvec3 q = glm::cross(s, e1);
        const double v = glm::dot(direction_, q) * inv;
        if (v < -kSlack || u + v > 1 + kSlack) return;
        const double t = glm::dot(e2, q) * inv;
        // The direction need not have unit length: t counts multiples of it, which are world
        // distances when it is a unit world direction taken into local space.
        if (t < 0 || t > best_.distance) return;
        if (t == best_.distance && best_.triangle >= 0) return;  // the first of equals stays
        // The slack can leave a weight slightly below 0, so the weights are clamped and then
        // scaled to add up to 1 again.
        glm::dvec3 w = glm::clamp(glm::dvec3(1 - u - v, u, v), 0.0, 1.0);
        best_ = {triangle, t, w / (w.x + w.y + w.z)};
    }

    const Result& best() const { return best_; }

private:
    // References, not copies: the visitor must not outlive the mesh's arrays.
    const std::vector<glm::vec3>& positions_;
    const std::vector<int>& indices_;
    glm::dvec3 origin_, direction_;
    double handedness_;
    bool hitBackfaces_;
    Result best_;
};

// Keeps the nearest surface point of the triangles the tree offers inside a box.
class NearestSurfacePoint final : public btTriangleCallback {
public:
    NearestSurfacePoint(const ColliderPose& pose, const std::vector<glm::vec3>& positions, const std::vector<int>& indices,
                        const glm::dvec3& point, double bound)
        : pose_(pose), positions_(positions), indices_(indices), point_(point), bestSq_(bound * bound) {}

    void processTriangle(btVector3*, int, int triangle) override {
        const size_t base = static_cast<size_t>(triangle) * 3;
        glm::dvec3 corner[3];
        // Corners go to world space first because under non-uniform scale the nearest local point
        // need not be the nearest world point.
        for (size_t i = 0; i < 3; ++i)
            corner[i] = glm::dvec3(pose_.ToWorld(positions_[static_cast<size_t>(indices_[base + i])]));
        glm::dvec3 weights;
        const glm::dvec3 q = ClosestOnTriangle(point_, corner[0], corner[1], corner[2], weights);
        const double d = glm::dot(q - point_, q - point_);
        // Squared distances avoid a square root. Equality counts, so a point exactly at the bound
        // is found, and the last of equals stays.
        if (d <= bestSq_) {
            bestSq_ = d;
            best_ = q;
            found_ = true;
        }
    }

    bool found_ = false;
    glm::dvec3 best_{0.0};

private:
    const ColliderPose& pose_;
    const std::vector<glm::vec3>& positions_;
    const std::vector<int>& indices_;
    glm::dvec3 point_;
    double bestSq_;
};

}  // namespace

// The version is stored with the copy, so it tells which state of the mesh the arrays were taken
// from.
CollisionMesh::CollisionMesh(const Mesh& mesh) : version_(mesh.version()) {
    if (!mesh.isReadable()) {
        Log::Warning("[Physics] The mesh \"" + mesh.name() + "\" keeps no CPU copy; its collider is empty.");
        return;
    }
    positions_ = mesh.vertices();
    if (!std::all_of(positions_.begin(), positions_.end(), Finite)) {
        Log::Warning("[Physics] The mesh \"" + mesh.name() + "\" has positions that are not finite; its collider is empty.");
        positions_.clear();
        return;
    }
    // Converted to int because the tree below reads this same array as PHY_INTEGER.
    for (uint32_t i : mesh.triangles()) indices_.push_back(static_cast<int>(i));
    // Drops an incomplete last triangle: 8 indices become 6.
    indices_.resize(indices_.size() / 3 * 3);
    // A channel is kept only with one entry per vertex, so position indices are valid for it too;
    // otherwise it stays empty and TextureCoords gives zero.
    if (mesh.uv(0).size() == positions_.size()) uv0_ = mesh.uv(0);
    if (mesh.uv(1).size() == positions_.size()) uv1_ = mesh.uv(1);
    for (const glm::vec3& p : positions_) bounds_.Encapsulate(p);
    if (indices_.empty()) return;

    // Bullet keeps these pointers and copies nothing, so positions_ and indices_ must not be
    // resized or reassigned while the tree exists, and arrays_ must last as long as tree_.
    btIndexedMesh part;
    part.m_numTriangles = triangleCount();
    part.m_triangleIndexBase = reinterpret_cast<const unsigned char*>(indices_.data());
    part.m_triangleIndexStride = 3 * static_cast<int>(sizeof(int));
    part.m_numVertices = static_cast<int>(positions_.size());
    part.m_vertexBase = reinterpret_cast<const unsigned char*>(positions_.data());
    part.m_vertexStride = static_cast<int>(sizeof(glm::vec3));
    part.m_indexType = PHY_INTEGER;
    part.m_vertexType = PHY_FLOAT;
    arrays_ = std::make_unique<btTriangleIndexVertexArray>();
    arrays_->addIndexedMesh(part, PHY_INTEGER);
    // The tree quantises its boxes within these bounds, so they must hold every triangle.
    const glm::vec3 pad(1e-3f + 1e-4f * glm::length(bounds_.size()));
    tree_ = std::make_unique<btBvhTriangleMeshShape>(arrays_.get(), true, Bt(bounds_.min() - pad), Bt(bounds_.max() + pad));
}

// Defined here, where the Bullet types it has to delete are complete.
CollisionMesh::~CollisionMesh() = default;

bool CollisionMesh::Raycast(const glm::vec3& origin, const glm::vec3& direction, float maxDistance, float handedness,
                            bool hitBackfaces, Hit& hit) const {
    if (!tree_) return false;
    const glm::dvec3 o(origin), d(direction);
    // Without padding, a flat mesh would be a box of zero thickness that rounding could make the
    // ray miss.
    const glm::dvec3 pad(1e-4 * glm::length(glm::dvec3(bounds_.size())) + 1e-6);
    double t0 = 0, t1 = maxDistance;
    if (!ClipToBox(o, d, glm::dvec3(bounds_.min()) - pad, glm::dvec3(bounds_.max()) + pad, t0, t1)) return false;
    NearestTriangle visit(positions_, indices_, o, d, maxDistance, handedness, hitBackfaces);
    // The tree gets only the stretch inside the bounds, which keeps its float coordinates close to
    // the mesh and finite even for an endless ray. The visitor holds the unclipped origin, so
    // distances still count from there.
    tree_->performRaycast(&visit, Bt(o + d * t0), Bt(o + d * t1));
    const NearestTriangle::Result& best = visit.best();
    if (best.triangle < 0) return false;
    hit.triangle = best.triangle;
    hit.distance = static_cast<float>(best.distance);
    hit.barycentric = glm::vec3(best.weights);
    return true;
}

glm::vec3 CollisionMesh::Barycentric(int triangle, const glm::vec3& point) const {
    glm::dvec3 weights;
    // A point off the triangle gets the weights of the nearest point on it, so none is negative
    // beyond rounding.
    ClosestOnTriangle(glm::dvec3(point), Corner(triangle, 0), Corner(triangle, 1), Corner(triangle, 2), weights);
    return glm::vec3(weights);
}

void CollisionMesh::TextureCoords(int triangle, const glm::vec3& w, glm::vec2& uv0, glm::vec2& uv1) const {
    const size_t base = static_cast<size_t>(triangle) * 3;
    auto blend = [&](const std::vector<glm::vec2>& uv) {
        if (uv.empty()) return glm::vec2(0.0f);
        const glm::dvec2 r = glm::dvec2(uv[static_cast<size_t>(indices_[base])]) * static_cast<double>(w.x) +
                             glm::dvec2(uv[static_cast<size_t>(indices_[base + 1])]) * static_cast<double>(w.y) +
                             glm::dvec2(uv[static_cast<size_t>(indices_[base + 2])]) * static_cast<double>(w.z);
        return glm::vec2(r);
    };
    uv0 = blend(uv0_);
    uv1 = blend(uv1_);
}

glm::vec3 CollisionMesh::FaceNormal(int triangle) const {
    const glm::vec3 a = Corner(triangle, 0);
    // Not normalised: the length is twice the triangle's area, zero for a degenerate one, and the
    // direction follows the winding.
    return glm::cross(Corner(triangle, 1) - a, Corner(triangle, 2) - a);
}

glm::vec3 CollisionMesh::ClosestPoint(const ColliderPose& pose, const glm::vec3& point) const {
    if (!tree_) return point;
    // The nearest corner bounds the answer; only triangles within that reach are looked at.
    const glm::dvec3 p(point);
    double reach = std::numeric_limits<double>::infinity();
    for (const glm::vec3& v : positions_) reach = std::min(reach, glm::length(glm::dvec3(pose.ToWorld(v)) - p));
    // Still infinite when the pose turns no corner into a finite point, and then there is nothing
    // to measure against.
    if (!std::isfinite(reach)) return point;
    if (!pose.invertible) {
        // Flattened by a zero scale: no local box to search, so every triangle is looked at.
        NearestSurfacePoint all(pose, positions_, indices_, p, reach * 1.001 + 1e-5);
        for (int t = 0; t < triangleCount(); ++t) all.processTriangle(nullptr, 0, t);
        return all.found_ ? glm::vec3(all.best_) : point;
    }
    // A world cube around the point, taken into local space as the box that encloses it. A reach
    // of 2 gives sides of about 4.004. The box may offer triangles that are too far away; the
    // visitor's own bound rejects them.
    const Bounds local = Bounds(point, glm::vec3(static_cast<float>(2 * reach) * 1.001f + 1e-5f)).Transformed(pose.inverse);
    NearestSurfacePoint visit(pose, positions_, indices_, p, reach * 1.001 + 1e-5);
    tree_->processAllTriangles(&visit, Bt(glm::dvec3(local.min())), Bt(glm::dvec3(local.max())));
    return visit.found_ ? glm::vec3(visit.best_) : point;
}

}  // namespace engine
