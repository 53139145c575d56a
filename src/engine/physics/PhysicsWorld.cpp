/*
 * Keeps the colliders in a Bullet collision world and answers ray, sphere-cast and overlap queries
 * on them. Adding a collider or changing its shape only sets flags; the queries call
 * EnsureSynced() first, which brings poses, shapes and boxes up to date. Rays take candidates from
 * the broadphase and let each collider's RaycastShape() decide, while overlaps and sphere casts
 * with a radius use Bullet's contact and sweep tests. Results lead back to colliders through the
 * user pointer that Add() stores in each Bullet object.
 */
#include "engine/physics/PhysicsWorld.h"

#include "engine/Engine.h"
#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/physics/Collider.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/CollisionMesh.h"
#include "engine/physics/RayBoxExit.h"
#include "engine/render/Mesh.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <string>
#include <unordered_map>
#include <unordered_set>

namespace engine {
namespace {

btVector3 Bt(const glm::vec3& v) { return btVector3(v.x, v.y, v.z); }
glm::vec3 Glm(const btVector3& v) { return glm::vec3(v.x(), v.y(), v.z()); }
// btQuaternion takes w last, whereas the glm::quat constructor takes it first.
btQuaternion Bt(const glm::quat& q) { return btQuaternion(q.x, q.y, q.z, q.w); }

bool Finite(const glm::vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// The ray with a unit direction, or false when it cannot be cast.
bool UsableRay(const Ray& in, Ray& out) {
    // The length test also turns away directions too small to measure: the square of 1e-30
    // underflows to 0 in a float, so the length is 0.
    if (!Finite(in.origin) || !Finite(in.direction) || glm::length(in.direction) <= 0.0f) return false;
    out = Ray(in.origin, in.direction);
    return Finite(out.direction);
}

// Layers are bit positions in 32-bit masks, and shifting by a negative amount or by 32 and more is
// undefined.
void CheckLayer(int layer) {
    if (layer < 0 || layer > 31)
        throw ArgumentOutOfRangeException("A physics layer must be from 0 to 31: " + std::to_string(layer));
}

btDefaultCollisionConstructionInfo SmallPools() {
    // Queries need no contact manifolds between colliders; small pools keep an engine cheap to
    // make (tests make one per test). The pools grow on demand.
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = 16;
    info.m_defaultMaxCollisionAlgorithmPoolSize = 16;
    return info;
}

// Valid only for objects that Add() set up; the temporary query object in Touching() carries no
// collider.
Collider* ColliderOf(const btCollisionObject* object) { return static_cast<Collider*>(object->getUserPointer()); }

// Hands every broadphase entry whose box the segment crosses to `visit`.
template <class Visit>
class SegmentVisitor final : public btBroadphaseRayCallback {
public:
    // Fills the fields that Bullet's tree walk reads from the callback: inverse direction, signs
    // and length. `from` and `to` must differ, since their difference is normalised.
    SegmentVisitor(const btVector3& from, const btVector3& to, Visit& visit) : visit_(visit) {
        btVector3 dir = to - from;
        dir.normalize();
        for (int i = 0; i < 3; ++i) {
            // For an axis the ray does not move along, a large finite number replaces 1/0. An
            // infinity multiplied by a zero distance in the box test would give NaN.
            m_rayDirectionInverse[i] = dir[i] == btScalar(0) ? btScalar(BT_LARGE_FLOAT) : btScalar(1) / dir[i];
            m_signs[i] = m_rayDirectionInverse[i] < 0.0 ? 1u : 0u;
        }
        // The unit direction dotted with the whole segment is its length: from (0,0,0) to (0,0,5)
        // gives 5.
        m_lambda_max = dir.dot(to - from);
    }
    bool process(const btBroadphaseProxy* proxy) override {
        visit_(ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
        return true;
    }

private:
    // Held by reference, so the visitor has to live until rayTest() returns.
    Visit& visit_;
};

}  // namespace

// The order of the Bullet members matters. Each is built from ones declared above it, and
// destruction in reverse takes the world down before the broadphase, dispatcher and configuration
// it points to.
struct PhysicsWorld::Impl {
    btDefaultCollisionConfiguration config{SmallPools()};
    btCollisionDispatcher dispatcher{&config};
    // Nothing asks which colliders touch each other between queries, so no pairs are kept.
    btNullPairCache pairs;
    btDbvtBroadphase broadphase{&pairs};
    btCollisionWorld world{&dispatcher, &broadphase, &config};

    // Not owned. A collider's slot_ is its index here, which Add() and Remove() keep true.
    std::vector<Collider*> colliders;
    bool dirty = false;
    bool membersChanged = false;
    // The transform change count and frame number at the last SyncAll(); EnsureSynced() compares
    // them with the current ones.
    uint64_t seenChanges = 0;
    int64_t seenFrame = -1;

    bool hitTriggers = true;
    bool hitBackfaces = false;
    // One row per layer: bit b of row a is set while layers a and b collide.
    // IgnoreLayerCollision() writes both rows of a pair, so the table stays symmetric.
    std::array<uint32_t, 32> collides;

    struct MeshEntry {
        std::weak_ptr<Mesh> mesh;
        std::weak_ptr<const CollisionMesh> data;
    };
    // Keyed by address, which a new mesh may reuse after the old one is freed; the weak pointer in
    // the entry tells the two apart. Weak pointers also keep the table from holding meshes or
    // copies alive.
    std::unordered_map<const Mesh*, MeshEntry> meshes;

    Impl() { collides.fill(0xFFFFFFFFu); }

    // Layer 3 is bit value 8, so a mask of 12 lets it through and a mask of 4 does not; -1 admits
    // all layers. A collider without a game object counts as layer 0. Triggers pass with Collide,
    // or with UseGlobal while hitTriggers is on.
    bool Passes(const Collider* c, int layerMask, QueryTriggerInteraction triggers) const {
        const int layer = c->gameObject() ? c->gameObject()->layer() : 0;
        if ((static_cast<uint32_t>(layerMask) & (1u << layer)) == 0) return false;
        if (!c->isTrigger()) return true;
        return triggers == QueryTriggerInteraction::Collide ||
               (triggers == QueryTriggerInteraction::UseGlobal && hitTriggers);
    }

    // The box around every collider in the world; empty when there is none.
    Bounds Reach() const {
        if (colliders.empty()) return Bounds::Empty();
        btVector3 lo, hi;
        const_cast<btDbvtBroadphase&>(broadphase).getBroadphaseAabb(lo, hi);
        return Bounds::FromMinMax(Glm(lo), Glm(hi));
    }

    // Does nothing for a body that is not in Bullet, so callers need not check first.
    void Unplace(ColliderBody& b) {
        if (!b.inBullet) return;
        world.removeCollisionObject(&b.object);
        b.inBullet = false;
    }

    // Brings one collider's Bullet object in line with its transform. A move or turn only updates
    // the object's transform and box. A new scale needs a new shape, because the scale is built
    // into it.
    void Sync(Collider* c) {
        ColliderBody& b = *c->body_;
        ColliderPose pose = ColliderPose::Of(c->transform());
        const bool rebuild = b.shapeDirty || c->ShapeOutdated() || pose.scale != b.pose.scale ||
                             pose.invertible != b.pose.invertible;
        // The comparison is exact, so a collider that has not moved costs no Bullet work.
        if (!rebuild && pose.matrix == b.pose.matrix) return;
        b.pose = pose;
        if (rebuild) {
            // The object leaves the world while its old shape still exists, and is added again
            // further down with a box computed from the new one.
            Unplace(b);
            std::unique_ptr<btCollisionShape> shape = pose.invertible ? c->CreateShape(pose) : nullptr;
            // The object is given the new pointer before the move below frees the old shape, so it
            // does not point at a freed one in between. A pose that cannot be inverted gets no
            // shape and stays out of the queries.
            b.object.setCollisionShape(shape.get());
            b.shape = std::move(shape);
            b.shapeDirty = false;
        }
        if (!b.shape) return;
        // Bullet places a shape by its own origin, so the collider's local centre is taken to
        // world space and becomes the position.
        b.object.setWorldTransform(btTransform(Bt(pose.rotation), Bt(pose.ToWorld(c->ShapeCenter()))));
        // A shape that is not finite (a radius of NaN, say) would poison the broadphase tree.
        btVector3 lo, hi;
        b.shape->getAabb(b.object.getWorldTransform(), lo, hi);
        // The pose is stored by now, so a collider taken out here stays out until its pose or
        // shape changes.
        if (!Finite(Glm(lo)) || !Finite(Glm(hi))) {
            Unplace(b);
            return;
        }
        if (b.inBullet) {
            world.updateSingleAabb(&b.object);
        } else {
            world.addCollisionObject(&b.object);
            b.inBullet = true;
        }
    }

    // Looks at the whole list, because the transform change count is global and does not tell
    // which object moved.
    void SyncAll() {
        for (Collider* c : colliders) Sync(c);
        // Bullet balances its tree of boxes only while it looks for touching pairs, which the
        // world never does; rebuilding it after colliders came or went keeps queries quick.
        if (membersChanged) broadphase.optimize();
        membersChanged = false;
        dirty = false;
        seenChanges = Transform::changeCount();
        seenFrame = Time::frameCount();
    }

    // A new frame brings a sync even when nothing was flagged, because Sync() also asks
    // ShapeOutdated(), which looks for changes that no flag here announces.
    void EnsureSynced() {
        if (dirty || seenChanges != Transform::changeCount() || seenFrame != Time::frameCount()) SyncAll();
    }

    // Calls visit(collider) for the colliders whose boxes the ray crosses within maxDistance.
    template <class Visit>
    void Candidates(const Ray& ray, float maxDistance, Visit&& visit) {
        // Ending the segment near the exit of the common box turns an infinite maxDistance into a
        // finite one. With an exit at 1000 the reach is 1000 + 0.01 + 0.01 = 1000.02. A negative
        // exit means the ray misses the box.
        const float exit = RayBoxExit(ray, Reach());
        if (exit < 0) return;
        // A little past the end: a flat collider's box has no thickness, and the tree does not
        // count a box the segment only reaches at its very end. The shapes judge the distance.
        const float reach = std::min(maxDistance, exit) + 0.01f + 1e-5f * exit;
        const btVector3 from = Bt(ray.origin);
        const btVector3 to = Bt(ray.GetPoint(reach));
        SegmentVisitor<Visit> segment(from, to, visit);
        // Colliders arrive in the order of the tree walk, not by distance, so visitors have to
        // compare or sort the hits themselves.
        broadphase.rayTest(from, to, segment);
    }
};

PhysicsWorld::PhysicsWorld() : impl_(std::make_unique<Impl>()) {}

PhysicsWorld::~PhysicsWorld() {
    // Colliders normally leave before their world; any left are let go, not freed.
    for (Collider* c : impl_->colliders) {
        // The object has to leave Bullet before its body is destroyed, or the broadphase would
        // keep a pointer to freed memory.
        impl_->Unplace(*c->body_);
        c->body_.reset();
        c->world_ = nullptr;
    }
}

PhysicsWorld& PhysicsWorld::Current() { return Engine::Current().physics(); }

bool PhysicsWorld::queriesHitTriggers() const { return impl_->hitTriggers; }
void PhysicsWorld::set_queriesHitTriggers(bool value) { impl_->hitTriggers = value; }
bool PhysicsWorld::queriesHitBackfaces() const { return impl_->hitBackfaces; }
void PhysicsWorld::set_queriesHitBackfaces(bool value) { impl_->hitBackfaces = value; }

// Ignoring layers 2 and 5 clears bit 5 in row 2 and bit 2 in row 5; if both arguments are the same
// layer, one bit is cleared twice. The queries in this class do not consult this table: they
// filter by the layerMask they are given.
void PhysicsWorld::IgnoreLayerCollision(int layer1, int layer2, bool ignore) {
    CheckLayer(layer1);
    CheckLayer(layer2);
    auto set = [&](int a, int b) {
        if (ignore)
            impl_->collides[static_cast<size_t>(a)] &= ~(1u << b);
        else
            impl_->collides[static_cast<size_t>(a)] |= 1u << b;
    };
    set(layer1, layer2);
    set(layer2, layer1);
}

bool PhysicsWorld::GetIgnoreLayerCollision(int layer1, int layer2) const {
    CheckLayer(layer1);
    CheckLayer(layer2);
    return (impl_->collides[static_cast<size_t>(layer1)] & (1u << layer2)) == 0;
}

// The row has the layout of a query's layerMask and can be passed as one. A layer that ignores
// nothing gives -1, all 32 bits set.
int PhysicsWorld::GetLayerCollisionMask(int layer) const {
    CheckLayer(layer);
    return static_cast<int>(impl_->collides[static_cast<size_t>(layer)]);
}

// Syncs unconditionally, unlike EnsureSynced(), which first checks whether anything may have
// changed.
void PhysicsWorld::SyncTransforms() { impl_->SyncAll(); }
void PhysicsWorld::EnsureSynced() { impl_->EnsureSynced(); }

size_t PhysicsWorld::colliderCount() const { return impl_->colliders.size(); }

// Only records the collider; its shape is made and placed in Bullet by the next sync. Adding it
// again to the same world changes nothing.
void PhysicsWorld::Add(Collider* collider) {
    if (collider->world_ == this) return;
    collider->world_ = this;
    collider->body_ = std::make_unique<ColliderBody>();
    collider->body_->object.setUserPointer(collider);
    collider->slot_ = impl_->colliders.size();
    impl_->colliders.push_back(collider);
    impl_->dirty = true;
    impl_->membersChanged = true;
}

// The last collider fills the gap, so removal takes constant time but does not keep the order.
// Removing B from A, B, C, D gives A, D, C, with D's slot_ now 1. If the collider is itself the
// last, it is copied onto itself and then dropped.
void PhysicsWorld::Remove(Collider* collider) {
    if (collider->world_ != this) return;
    impl_->Unplace(*collider->body_);
    auto& list = impl_->colliders;
    const size_t slot = collider->slot_;
    list[slot] = list.back();
    list[slot]->slot_ = slot;
    list.pop_back();
    collider->body_.reset();
    collider->world_ = nullptr;
}

// The rebuild waits for the next sync, so several changes before one query cost a single rebuild.
void PhysicsWorld::MarkDirty(Collider* collider) {
    if (collider->world_ != this) return;
    collider->body_->shapeDirty = true;
    impl_->dirty = true;
}

bool PhysicsWorld::Raycast(const Ray& rayIn, RaycastHit& hit, float maxDistance, int layerMask,
                           QueryTriggerInteraction triggers) {
    hit = RaycastHit{};
    Ray ray;
    // The negated comparison rejects NaN as well as negative distances.
    if (!UsableRay(rayIn, ray) || !(maxDistance >= 0)) return false;
    impl_->EnsureSynced();
    bool found = false;
    // Shrinks with each hit, so later candidates are cast only as far as the nearest one so far.
    // With surfaces at 7, 3 and 5 it goes from 7 to 3, and the third cast ends before reaching its
    // surface. On a tie the first found stays.
    float best = maxDistance;
    const bool backfaces = impl_->hitBackfaces;
    impl_->Candidates(ray, maxDistance, [&](Collider* c) {
        if (!impl_->Passes(c, layerMask, triggers)) return;
        RaycastHit h;
        if (!c->RaycastShape(c->body_->pose, ray, best, backfaces, h)) return;
        if (found && h.distance >= hit.distance) return;
        h.collider = c;
        hit = h;
        best = h.distance;
        found = true;
    });
    return found;
}

std::vector<RaycastHit> PhysicsWorld::RaycastAll(const Ray& rayIn, float maxDistance, int layerMask,
                                                 QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Ray ray;
    if (!UsableRay(rayIn, ray) || !(maxDistance >= 0)) return hits;
    impl_->EnsureSynced();
    const bool backfaces = impl_->hitBackfaces;
    // The full distance is passed each time, because a near collider must not hide a farther one.
    // Each collider adds at most one hit.
    impl_->Candidates(ray, maxDistance, [&](Collider* c) {
        if (!impl_->Passes(c, layerMask, triggers)) return;
        RaycastHit h;
        if (!c->RaycastShape(c->body_->pose, ray, maxDistance, backfaces, h)) return;
        h.collider = c;
        hits.push_back(h);
    });
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// Casts against this one collider without Passes(), so neither its layer nor its being a trigger
// matters. The back-face switch still applies.
bool PhysicsWorld::RaycastCollider(const Collider& collider, const Ray& rayIn, RaycastHit& hit, float maxDistance) {
    hit = RaycastHit{};
    Ray ray;
    if (!UsableRay(rayIn, ray) || !(maxDistance >= 0) || collider.world_ != this) return false;
    impl_->EnsureSynced();
    // Not in Bullet means there is no shape or its box is not finite.
    if (!collider.body_->inBullet) return false;
    RaycastHit h;
    if (!collider.RaycastShape(collider.body_->pose, ray, maxDistance, impl_->hitBackfaces, h)) return false;
    h.collider = const_cast<Collider*>(&collider);
    hit = h;
    return true;
}

namespace {

// Collects the colliders a query object touches.
class TouchCollector final : public btCollisionWorld::ContactResultCallback {
public:
    template <class Filter>
    TouchCollector(const btCollisionObject* query, Filter filter) : query_(query), filter_(std::move(filter)) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* object = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        return object != query_ && filter_(ColliderOf(object));
    }
    btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                             const btCollisionObjectWrapper* b, int, int) override {
        // Bullet reports points a little apart too; touching counts, a gap does not.
        if (point.getDistance() > btScalar(1e-5)) return 0;
        // Bullet may hand over the query object as either side of the pair, so the collider is
        // whichever side is not the query.
        const btCollisionObject* other = a->getCollisionObject() == query_ ? b->getCollisionObject() : a->getCollisionObject();
        Collider* c = ColliderOf(other);
        // One collider can report many contact points, for example one for each triangle touched.
        // The set keeps it from being listed twice, while `found` keeps the order of first touch.
        if (seen_.insert(c).second) found.push_back(c);
        return 0;
    }

    std::vector<Collider*> found;

private:
    const btCollisionObject* query_;
    std::function<bool(const Collider*)> filter_;
    std::unordered_set<const Collider*> seen_;
};

// Keeps, per collider, the first touch of a swept sphere.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
public:
    SweepCollector(std::function<bool(const Collider*)> filter, const glm::vec3& direction, float length)
        : filter_(std::move(filter)), direction_(direction), length_(length) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter_(ColliderOf(static_cast<const btCollisionObject*>(proxy->m_clientObject)));
    }
    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        Collider* c = ColliderOf(result.m_hitCollisionObject);
        // The fraction runs over the swept length: 0.25 of a sweep of 8 is a distance of 2.
        const float distance = static_cast<float>(result.m_hitFraction) * length_;
        // hits.size() is the index the new entry is about to get, and it is stored only if the
        // collider is new. A known collider keeps its index, and its hit is overwritten only by a
        // nearer one.
        auto [it, fresh] = index_.try_emplace(c, hits.size());
        if (!fresh && hits[it->second].distance <= distance) return m_closestHitFraction;
        if (fresh) hits.emplace_back();
        RaycastHit& h = hits[it->second];
        h = RaycastHit{};
        h.collider = c;
        h.distance = distance;
        h.point = Glm(result.m_hitPointLocal);  // in world space, whatever the name says
        glm::vec3 n = Glm(normalInWorldSpace ? result.m_hitNormalLocal
                                             : result.m_hitCollisionObject->getWorldTransform().getBasis() *
                                                   result.m_hitNormalLocal);
        n = glm::length(n) > 0 ? glm::normalize(n) : -direction_;
        h.normal = glm::dot(n, direction_) > 0 ? -n : n;
        // The index is copied out here because the shape info is Bullet's own temporary and does
        // not outlast the callback. Shapes without triangles get -1.
        triangles_[c] = result.m_localShapeInfo ? result.m_localShapeInfo->m_triangleIndex : -1;
        // Going on with the full length reports every collider, not only the nearest.
        return m_closestHitFraction;
    }
    int TriangleOf(const Collider* c) const {
        auto it = triangles_.find(c);
        return it == triangles_.end() ? -1 : it->second;
    }

    std::vector<RaycastHit> hits;

private:
    std::function<bool(const Collider*)> filter_;
    glm::vec3 direction_;
    float length_;
    std::unordered_map<const Collider*, size_t> index_;
    std::unordered_map<const Collider*, int> triangles_;
};

// The query object is a local that is never added to the world, so it needs no removal. The boxes
// in the broadphase must be current, which is why callers run EnsureSynced() first.
std::vector<Collider*> Touching(btCollisionWorld& world, btCollisionShape& shape, const btTransform& pose,
                                std::function<bool(const Collider*)> filter) {
    btCollisionObject query;
    query.setCollisionShape(&shape);
    query.setWorldTransform(pose);
    TouchCollector collector(&query, std::move(filter));
    world.contactTest(&query, collector);
    // A member is not moved implicitly on return, so without std::move the vector would be copied.
    return std::move(collector.found);
}

}  // namespace

std::vector<RaycastHit> PhysicsWorld::SphereCastAll(const Ray& rayIn, float radius, float maxDistance, int layerMask,
                                                    QueryTriggerInteraction triggers) {
    std::vector<RaycastHit> hits;
    Ray ray;
    if (!UsableRay(rayIn, ray) || !(maxDistance >= 0) || !(radius >= 0) || !std::isfinite(radius)) return hits;
    // A sphere without a radius is a plain ray, so the ray path takes over, and with it the
    // colliders' own ray tests.
    if (radius == 0) return RaycastAll(ray, maxDistance, layerMask, triggers);
    impl_->EnsureSynced();
    if (impl_->colliders.empty()) return hits;
    auto passes = [this, layerMask, triggers](const Collider* c) { return impl_->Passes(c, layerMask, triggers); };

    // What the sphere overlaps where it starts is met at once; the sweep looks for the rest.
    btSphereShape sphere(radius);
    const btTransform start(btQuaternion::getIdentity(), Bt(ray.origin));
    std::vector<Collider*> overlapping = Touching(impl_->world, sphere, start, passes);
    // Colliders met at the start are kept out of the sweep, or they could be reported twice.
    std::unordered_set<const Collider*> skip(overlapping.begin(), overlapping.end());
    for (Collider* c : overlapping) {
        RaycastHit h;
        h.collider = c;
        h.point = ray.origin;
        h.normal = -ray.direction;
        hits.push_back(h);
    }

    // The box is widened because the sphere can touch a collider while its centre is still outside
    // the box around them all. A miss gives a negative exit, hence a negative length and no sweep.
    Bounds reach = impl_->Reach();
    reach.Expand(2 * radius);
    const float exit = RayBoxExit(ray, reach);
    const float length = std::min(maxDistance, exit);
    if (length > 0) {
        SweepCollector sweep([&](const Collider* c) { return !skip.count(c) && passes(c); }, ray.direction, length);
        impl_->world.convexSweepTest(&sphere, start, btTransform(btQuaternion::getIdentity(), Bt(ray.GetPoint(length))),
                                     sweep);
        for (RaycastHit& h : sweep.hits) {
            if (h.distance > maxDistance) continue;
            // Adds the triangle's weights and texture coordinates, which Bullet's sweep does not
            // supply. It works from h.point, which the collector has filled in.
            if (int tri = sweep.TriangleOf(h.collider); tri >= 0)
                h.collider->CompleteTriangleHit(h.collider->body_->pose, tri, h);
            hits.push_back(h);
        }
    }
    // The stable sort keeps hits at equal distance in the order they were added, and the overlaps
    // at the start were added before the swept ones.
    std::stable_sort(hits.begin(), hits.end(),
                     [](const RaycastHit& a, const RaycastHit& b) { return a.distance < b.distance; });
    return hits;
}

// A radius of 0 is accepted and tests a single point.
std::vector<Collider*> PhysicsWorld::OverlapSphere(const glm::vec3& center, float radius, int layerMask,
                                                   QueryTriggerInteraction triggers) {
    if (!Finite(center) || !(radius >= 0) || !std::isfinite(radius)) return {};
    impl_->EnsureSynced();
    if (impl_->colliders.empty()) return {};
    btSphereShape sphere(radius);
    return Touching(impl_->world, sphere, btTransform(btQuaternion::getIdentity(), Bt(center)),
                    [this, layerMask, triggers](const Collider* c) { return impl_->Passes(c, layerMask, triggers); });
}

std::vector<Collider*> PhysicsWorld::OverlapBox(const glm::vec3& center, const glm::vec3& halfExtents,
                                                const glm::quat& orientation, int layerMask,
                                                QueryTriggerInteraction triggers) {
    // The sign of an extent is dropped, so (-1, 2, 3) describes the same box as (1, 2, 3).
    const glm::vec3 half = glm::abs(halfExtents);
    if (!Finite(center) || !Finite(half) || !std::isfinite(orientation.w) || !std::isfinite(orientation.x) ||
        !std::isfinite(orientation.y) || !std::isfinite(orientation.z))
        return {};
    impl_->EnsureSynced();
    if (impl_->colliders.empty()) return {};
    btBoxShape box(Bt(half));
    // Bullet takes the margin from inside the box, so the usual 0.04 would be too much for a thin
    // one. Half extents of (0.1, 1, 1) give min(0.04, 0.01) = 0.01.
    box.setMargin(std::min(0.04f, 0.1f * std::min({half.x, half.y, half.z})));
    // A quaternion of length zero describes no rotation, so it is replaced by the identity.
    const glm::quat q = glm::length(orientation) > 0 ? glm::normalize(orientation) : glm::quat(1, 0, 0, 0);
    return Touching(impl_->world, box, btTransform(Bt(q), Bt(center)),
                    [this, layerMask, triggers](const Collider* c) { return impl_->Passes(c, layerMask, triggers); });
}

std::shared_ptr<const CollisionMesh> PhysicsWorld::SharedCollisionMesh(const std::shared_ptr<Mesh>& mesh) {
    if (!mesh) return nullptr;
    auto& meshes = impl_->meshes;
    auto it = meshes.find(mesh.get());
    // Comparing the locked pointer with the caller's rules out an entry left by a freed mesh at
    // the same address. The version check rules out a copy made before the mesh changed.
    if (it != meshes.end() && it->second.mesh.lock() == mesh)
        if (auto data = it->second.data.lock(); data && data->version() == mesh->version()) return data;
    // Forget copies nobody holds any more before adding one.
    std::erase_if(meshes, [](const auto& entry) { return entry.second.data.expired() || entry.second.mesh.expired(); });
    auto data = std::make_shared<const CollisionMesh>(*mesh);
    // The table holds the copy weakly, so the returned pointer is what keeps it alive. After a
    // change this replaces the entry, while holders of the earlier copy keep theirs until they ask
    // again.
    meshes[mesh.get()] = Impl::MeshEntry{mesh, data};
    return data;
}

}  // namespace engine
