#pragma once

#include "engine/core/Ray.h"
#include "engine/physics/ColliderPose.h"
#include "engine/physics/RaycastHit.h"
#include "engine/render/Bounds.h"
#include "engine/scene/Component.h"

#include <memory>

class btCollisionShape;

namespace engine {

class PhysicsWorld;
struct ColliderBody;

// Base of the shapes that ray casts, sweeps and overlap queries find. A collider takes part in
// the collision world while it is enabled and its object active, on its object's layer, and
// follows its transform (position, rotation and scale, parents included): the world reads the
// poses once per frame before the first query, and again whenever any transform has changed
// since, so a query always sees the scene as it stands.
class Collider : public Component {
public:
    ~Collider() override;

    // A trigger is found by queries that include triggers (see QueryTriggerInteraction).
    bool isTrigger() const { return isTrigger_; }
    void set_isTrigger(bool value) { isTrigger_ = value; }

    template <class V>
    void Fields(V& v) {
        v.Field("isTrigger", isTrigger_);
    }

    // The world box around the collider as its transform stands now (also while disabled).
    Bounds bounds() const;
    // The point of the collider nearest to `position` (`position` itself when inside or on it).
    // A non-convex mesh has no inside: the nearest point of its surface.
    glm::vec3 ClosestPoint(const glm::vec3& position) const;
    // A ray against this collider alone, whatever its layer or trigger flag; false while the
    // collider is not in the collision world.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;

protected:
    Collider();
    void OnEnabled() override;
    void OnDisabled() override;
    // A shape setting changed: the collision world rebuilds the shape before its next query.
    void ShapeChanged();

    // The shape's local offset from its transform (the centre of a box, sphere or capsule).
    virtual glm::vec3 ShapeCenter() const { return glm::vec3(0.0f); }
    // The shape for the collision world at that pose (scale baked in, placed at ShapeCenter and
    // the pose's rotation); nullptr when there is nothing to collide with.
    virtual std::unique_ptr<btCollisionShape> CreateShape(const ColliderPose& pose) = 0;
    // The nearest hit of the ray (origin and unit direction in world space) within maxDistance;
    // distance, point, normal and, for meshes, the triangle data. Rays starting inside a solid
    // shape do not hit it.
    virtual bool RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool hitBackfaces,
                              RaycastHit& hit) const = 0;
    virtual glm::vec3 ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const = 0;
    virtual Bounds BoundsShape(const ColliderPose& pose) const = 0;
    // True when data the shape was built from changed behind the collider's back (a mesh edited
    // in place); checked once per frame.
    virtual bool ShapeOutdated() const { return false; }
    // Fills the triangle data of a sweep's hit on triangle `triangle` (meshes only).
    virtual void CompleteTriangleHit(const ColliderPose& pose, int triangle, RaycastHit& hit) const {
        (void)pose;
        (void)triangle;
        (void)hit;
    }

    // The collision world this collider is in, or nullptr; and its side of this collider there.
    PhysicsWorld* world() const { return world_; }
    const ColliderBody* body() const { return body_.get(); }

private:
    friend class PhysicsWorld;

    PhysicsWorld* world_ = nullptr;
    std::unique_ptr<ColliderBody> body_;
    size_t slot_ = 0;  // index in the world's list
    bool isTrigger_ = false;
};

}  // namespace engine
