#pragma once

#include "engine/json/VectorJsonTraits.h"
#include "engine/physics/Collider.h"

namespace engine {

// A box of `size` around `center`, both in the object's local space (so it turns, stretches
// and skews with the transform).
class BoxCollider final : public Collider {
public:
    const glm::vec3& center() const { return center_; }
    void set_center(const glm::vec3& value);
    const glm::vec3& size() const { return size_; }
    void set_size(const glm::vec3& value);

    // Read before the collider first joins the collision world (scene files and templates).
    template <class V>
    void Fields(V& v) {
        Collider::Fields(v);
        v.Field("center", center_);
        v.Field("size", size_);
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
    glm::vec3 size_{1.0f};
};

}  // namespace engine
