#pragma once

#include "engine/json/VectorJsonTraits.h"
#include "engine/physics/Collider.h"

namespace engine {

// A sphere of `radius` around `center` (local space). It stays round under any scale: the
// radius grows with the largest axis of the accumulated scale.
class SphereCollider final : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void set_center(const glm::vec3& value);
    float radius() const { return radius_; }
    void set_radius(float value);

    // The world centre and radius at a pose.
    glm::vec3 WorldCenter(const ColliderPose& pose) const { return pose.ToWorld(center_); }
    float WorldRadius(const ColliderPose& pose) const;

    // Read before the collider first joins the collision world (scene files and templates).
    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("center", center_);
        v.Field("radius", radius_);
    }

protected:
    glm::vec3 ShapeCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> CreateShape(const ColliderPose& pose) override;
    bool RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool hitBackfaces,
                      RaycastHit& hit) const override;
    glm::vec3 ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const override;
    Bounds BoundsShape(const ColliderPose& pose) const override;

private:
    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
};

}  // namespace engine
