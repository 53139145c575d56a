/*
 * Builds the Bullet shape of a mesh collider and answers its ray, nearest-point and bounds
 * queries. They start from collisionMesh(), which renews the cached collision copy when the mesh
 * or its version changed. A convex collider then works on a hull of the vertices through Bullet,
 * any other on the triangles in local space. The setters build nothing themselves: they store the
 * value and call ShapeChanged().
 */
#include "engine/physics/MeshCollider.h"

#include "engine/Engine.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RayBoxExit.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshFilter.h"
#include "engine/scene/GameObject.h"

#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>
#include <btBulletCollisionCommon.h>

#include <cmath>
#include <limits>

namespace engine {
namespace {

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 Glm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
btTransform BtPose(const ColliderPose& pose) {
    return btTransform(btQuaternion(pose.rotation.x, pose.rotation.y, pose.rotation.z, pose.rotation.w),
                       Bt(pose.position));
}

// The cast from glm floats holds only while btScalar is float. The stride is passed because
// glm::vec3 takes 12 bytes where a btVector3 takes 16. Bullet copies the points, so the hull does
// not depend on `data` afterwards.
std::unique_ptr<btConvexHullShape> Hull(const CollisionMesh& data, const glm::vec3& scale) {
    const auto& p = data.positions();
    auto hull = std::make_unique<btConvexHullShape>(reinterpret_cast<const btScalar*>(p.data()),
                                                    static_cast<int>(p.size()), static_cast<int>(sizeof(glm::vec3)));
    // A hull is inflated by its margin; queries want the hull itself.
    hull->setMargin(0);
    // A btTransform holds only rotation and position, so the scale has to live in the shape.
    hull->setLocalScaling(Bt(scale));
    return hull;
}

}  // namespace

MeshCollider::~MeshCollider() = default;

// Passing null is a choice as well: meshChosen_ keeps OnEnabled() from filling in the MeshFilter's
// mesh later.
void MeshCollider::set_sharedMesh(std::shared_ptr<Mesh> mesh) {
    mesh_ = std::move(mesh);
    meshChosen_ = true;
    ShapeChanged();
}

void MeshCollider::set_convex(bool value) {
    convex_ = value;
    ShapeChanged();
}

// The flag is set before the search, so the lookup runs once even if no MeshFilter is found; one
// added later is not picked up.
void MeshCollider::OnEnabled() {
    if (!meshChosen_) {
        meshChosen_ = true;
        if (auto* filter = GetComponent<MeshFilter>()) mesh_ = filter->sharedMesh();
    }
    Collider::OnEnabled();
}

const CollisionMesh* MeshCollider::collisionMesh() const {
    if (!mesh_) {
        data_.reset();
        dataSource_ = nullptr;
        return nullptr;
    }
    // The address is compared as well as the version, since two different meshes may carry the
    // same version number. A copy made at version 3 is replaced once the mesh reports 4.
    if (!data_ || dataSource_ != mesh_.get() || data_->version() != mesh_->version()) {
        data_ = Engine::Current().physics().SharedCollisionMesh(mesh_);
        dataSource_ = mesh_.get();
    }
    return data_.get();
}

// Makes the same comparison as collisionMesh() but leaves the cache alone; calling that method
// here would renew the copy and hide the difference.
bool MeshCollider::ShapeOutdated() const {
    if (!mesh_) return data_ != nullptr;
    return !data_ || dataSource_ != mesh_.get() || data_->version() != mesh_->version();
}

// A null result means there is nothing to collide with, and PhysicsWorld then leaves the collider
// out of Bullet. The scaled shape only points at the shared tree and carries the scale itself, so
// colliders of different sizes can use one tree.
std::unique_ptr<btCollisionShape> MeshCollider::CreateShape(const ColliderPose& pose) {
    const CollisionMesh* data = collisionMesh();
    if (!data || !data->tree()) return nullptr;
    if (convex_) return Hull(*data, pose.scale);
    return std::make_unique<btScaledBvhTriangleMeshShape>(data->tree(), Bt(pose.scale));
}

bool MeshCollider::RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool hitBackfaces,
                                RaycastHit& hit) const {
    const CollisionMesh* data = collisionMesh();
    if (!data || !data->tree() || !pose.invertible) return false;
    if (convex_) {
        const ColliderBody* b = body();
        if (!b || !b->shape) return false;
        // Bullet casts against the hull over a finite segment: end it where the ray leaves the box.
        const float reach = std::min(maxDistance, RayBoxExit(ray, BoundsShape(pose)));
        // A segment without length has no direction to cast along, so a maxDistance of 0 finds no
        // hull.
        if (!(reach > 0)) return false;
        const btVector3 from = Bt(ray.origin), to = Bt(ray.GetPoint(reach));
        btCollisionWorld::ClosestRayResultCallback result(from, to);
        btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                        btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(&b->object), b->shape.get(),
                                        b->object.getWorldTransform(), result);
        if (!result.hasHit()) return false;
        // The fraction is relative to the shortened segment, not to maxDistance: 0.25 of a reach
        // of 8 is a distance of 2.
        hit.distance = static_cast<float>(result.m_closestHitFraction) * reach;
        hit.point = ray.GetPoint(hit.distance);
        // A zero normal cannot be normalised without giving NaN, so the reversed ray direction
        // stands in for it. The last step turns the normal towards the ray's origin.
        glm::vec3 n = Glm(result.m_hitNormalWorld);
        n = glm::length(n) > 0 ? glm::normalize(n) : -ray.direction;
        hit.normal = glm::dot(n, ray.direction) > 0 ? -n : n;
        return true;
    }
    CollisionMesh::Hit h;
    // The local direction must not be normalised again. Under a uniform scale of 2 a unit
    // direction becomes 0.5 long, so t = 4 covers 2 local units, which are 4 in the world.
    if (!data->Raycast(pose.ToLocal(ray.origin), pose.DirectionToLocal(ray.direction), maxDistance, pose.handedness,
                       hitBackfaces, h))
        return false;
    hit.distance = h.distance;
    hit.point = ray.GetPoint(h.distance);
    glm::vec3 n = pose.NormalToWorld(data->FaceNormal(h.triangle));
    hit.normal = glm::dot(n, ray.direction) > 0 ? -n : n;
    hit.triangleIndex = h.triangle;
    hit.barycentricCoordinate = h.barycentric;
    data->TextureCoords(h.triangle, h.barycentric, hit.textureCoord, hit.textureCoord2);
    return true;
}

glm::vec3 MeshCollider::ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const {
    const CollisionMesh* data = collisionMesh();
    if (!data || !data->tree()) return position;
    if (!convex_) return data->ClosestPoint(pose, position);
    auto hull = Hull(*data, pose.scale);
    // A sphere of radius 0 stands for the query point, because the detector measures between two
    // convex shapes.
    btSphereShape point(0);
    btVoronoiSimplexSolver simplex;
    btGjkEpaPenetrationDepthSolver depth;
    btGjkPairDetector gjk(&point, hull.get(), &simplex, &depth);
    btGjkPairDetector::ClosestPointInput input;
    input.m_transformA = btTransform(btQuaternion::getIdentity(), Bt(position));
    input.m_transformB = BtPose(pose);
    btPointCollector output;
    gjk.getClosestPoints(input, output, nullptr);
    if (!output.m_hasResult || output.m_distance <= 0) return position;  // inside or on the hull
    // Bullet reports the point on the second shape, so the hull has to be passed as B; swapping
    // the two would return the query point.
    return Glm(output.m_pointInWorld);
}

Bounds MeshCollider::BoundsShape(const ColliderPose& pose) const {
    const CollisionMesh* data = collisionMesh();
    if (!data || data->bounds().IsEmpty()) return Bounds(pose.position, glm::vec3(0.0f));
    return data->bounds().Transformed(pose.matrix);
}

// Expects hit.point to be set already, since the weights are computed from it. Hulls are left out
// because their faces are not the mesh's triangles.
void MeshCollider::CompleteTriangleHit(const ColliderPose& pose, int triangle, RaycastHit& hit) const {
    const CollisionMesh* data = collisionMesh();
    if (convex_ || !data || triangle < 0 || triangle >= data->triangleCount() || !pose.invertible) return;
    hit.triangleIndex = triangle;
    hit.barycentricCoordinate = data->Barycentric(triangle, pose.ToLocal(hit.point));
    data->TextureCoords(triangle, hit.barycentricCoordinate, hit.textureCoord, hit.textureCoord2);
}

}  // namespace engine
