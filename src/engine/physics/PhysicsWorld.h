#pragma once

#include "engine/core/Ray.h"
#include "engine/physics/RaycastHit.h"

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <limits>
#include <memory>
#include <vector>

namespace engine {

class Collider;
class CollisionMesh;
class Mesh;

// Whether a query reports trigger colliders: as the world's `queriesHitTriggers` says, never,
// or always.
enum class QueryTriggerInteraction { UseGlobal, Ignore, Collide };

// The collision world of one engine (Engine::physics()), over Bullet's collision library: the
// enabled colliders of every loaded scene, the queries on them, and the project's physics
// settings (triggers and back faces in queries, which layers collide with which).
//
// Poses: before a query the world copies the poses of its colliders from their transforms when
// anything may have moved, that is at the first query of each frame and whenever a transform
// changed since the last copy (Transform::changeCount()), so a query made right after moving an
// object in the same frame sees it where it now is. A collider's shape settings, its enabling
// and its mesh being replaced are seen at once as well; a mesh edited in place is seen from the
// next frame.
//
// Layer masks have bit k set for layer k. Results are good for the frame they were made in.
class PhysicsWorld {
public:
    static constexpr int kIgnoreRaycastLayer = 2;
    static constexpr int kAllLayers = -1;
    // Every layer but "Ignore Raycast": the default of ray casts.
    static constexpr int kDefaultRaycastLayers = ~(1 << kIgnoreRaycastLayer);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    PhysicsWorld();
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // The running engine's world (made at first use).
    static PhysicsWorld& Current();

    // Settings. Queries find triggers by default and pass through back faces of meshes.
    bool queriesHitTriggers() const;
    void set_queriesHitTriggers(bool value);
    bool queriesHitBackfaces() const;
    void set_queriesHitBackfaces(bool value);
    // The layer collision table: every pair of layers collides until told otherwise. Layers
    // outside 0 to 31 throw ArgumentOutOfRangeException.
    void IgnoreLayerCollision(int layer1, int layer2, bool ignore = true);
    bool GetIgnoreLayerCollision(int layer1, int layer2) const;
    // Bit k set when `layer` collides with layer k.
    int GetLayerCollisionMask(int layer) const;

    // Copies every collider's pose from its transform now (queries do it themselves when needed).
    void SyncTransforms();

    // The nearest hit along the ray within maxDistance.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity, int layerMask = kDefaultRaycastLayers,
                 QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // One hit per collider the ray meets within maxDistance (its nearest), nearest first.
    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers,
                                       QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // A sphere swept along the ray: one hit per collider it touches within maxDistance, where it
    // first touches, nearest first. Colliders the sphere already overlaps at the start come
    // first, with distance 0, the ray's origin as point and the reversed direction as normal.
    std::vector<RaycastHit> SphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                          int layerMask = kDefaultRaycastLayers,
                                          QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    // The colliders touching or inside the sphere / the oriented box (half extents per axis).
    std::vector<Collider*> OverlapSphere(const glm::vec3& center, float radius, int layerMask = kAllLayers,
                                         QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);
    std::vector<Collider*> OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                      const glm::quat& orientation = glm::quat(1.0f, 0.0f, 0.0f, 0.0f),
                                      int layerMask = kAllLayers,
                                      QueryTriggerInteraction triggers = QueryTriggerInteraction::UseGlobal);

    // How many colliders are in the world.
    size_t colliderCount() const;

    // The collision copy of a mesh, shared by every collider of that mesh while it is unchanged.
    std::shared_ptr<const CollisionMesh> SharedCollisionMesh(const std::shared_ptr<Mesh>& mesh);

private:
    friend class Collider;
    struct Impl;

    void Add(Collider* collider);
    void Remove(Collider* collider);
    void MarkDirty(Collider* collider);
    void EnsureSynced();
    bool RaycastCollider(const Collider& collider, const Ray& ray, RaycastHit& hit, float maxDistance);

    std::unique_ptr<Impl> impl_;
};

}  // namespace engine
