#pragma once

#include "engine/json/VectorJsonTraits.h"
#include "engine/physics/Collider.h"

namespace engine {

// A capsule around `center` (local space): a segment along the local axis `direction` (0 x,
// 1 y, 2 z) swept by a sphere of `radius`, `height` long from end to end. The height scales
// with that axis of the accumulated scale, the radius with the larger of the two others; the
// height is never less than the diameter.
class CapsuleCollider final : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void set_center(const glm::vec3& value);
    float radius() const { return radius_; }
    void set_radius(float value);
    float height() const { return height_; }
    void set_height(float value);
    int direction() const { return direction_; }
    // 0, 1 or 2; other values are clamped into that range.
    void set_direction(int axis);

    // The world segment ends and radius at a pose.
    void WorldSegment(const ColliderPose& pose, glm::vec3& a, glm::vec3& b, float& radius) const;

    // Read before the collider first joins the collision world (scene files and templates).
    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("center", center_);
        v.Field("radius", radius_);
        v.Field("height", height_);
        v.Field("direction", direction_);
    }

protected:
    glm::vec3 ShapeCenter() const override { return center_; }
    std::unique_ptr<btCollisionShape> CreateShape(const ColliderPose& pose) override;
    bool RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool hitBackfaces,
                      RaycastHit& hit) const override;
    glm::vec3 ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const override;
    Bounds BoundsShape(const ColliderPose& pose) const override;

private:
    // World radius and half length of the segment (between the centres of the end spheres).
    void WorldSize(const ColliderPose& pose, float& radius, float& halfSegment) const;

    glm::vec3 center_{0.0f};
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
