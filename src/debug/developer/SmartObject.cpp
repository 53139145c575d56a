/*
 * Spreads an object's children in a ring around it and fits each to the ground below. Arrange
 * gives a child a provisional place and rotation, Ground casts rays down through the bottom
 * corners of its box from there, and Arrange then applies the centre and normal that come back.
 * The child's own colliders are off during the casts, so that the rays do not hit the child
 * itself.
 */
#include "debug/developer/SmartObject.h"

#include "engine/core/Ray.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Collider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/RaycastHit.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

#include <glm/gtc/quaternion.hpp>

#include <array>
#include <vector>

namespace plyfold::devtools::WorldBuilding {
namespace {

// Switches the colliders of a child tree off and back on, also when a ray cast throws.
class CollidersOff {
public:
    explicit CollidersOff(engine::GameObject& root) {
        for (auto* collider : root.GetComponentsInChildren<engine::Collider>(true))
            if (collider->enabled()) {
                // Recording just the colliders that were on keeps those already off from being
                // switched on by the destructor.
                collider->set_enabled(false);
                switched_.push_back(collider);
            }
    }
    ~CollidersOff() {
        for (auto* collider : switched_) collider->set_enabled(true);
    }
    CollidersOff(const CollidersOff&) = delete;
    CollidersOff& operator=(const CollidersOff&) = delete;

private:
    std::vector<engine::Collider*> switched_;
};

// The direction must have unit length and not be parallel to up, and the axis must not be zero.
// The offset is multiplied on the left, so it turns the finished look rotation about the axis in
// world space.
glm::quat Facing(float offsetDegrees, const glm::vec3& axis, const glm::vec3& direction, const glm::vec3& up) {
    return glm::angleAxis(glm::radians(offsetDegrees), glm::normalize(axis)) * glm::quatLookAtLH(direction, up);
}

}  // namespace

SmartObject::Grounding SmartObject::Ground(engine::Transform& child) {
    CollidersOff off(*child.gameObject());
    Grounding result;
    result.center = child.position();
    auto* box = child.gameObject()->GetComponent<engine::BoxCollider>();
    // A child without a box keeps its position and the default normal.
    if (!box) return result;
    const glm::vec3 s = box->size() * 0.5f;
    const glm::vec3 c = box->center();
    const std::array<glm::vec3, 4> corners{c + glm::vec3(-s.x, -s.y, -s.z), c + glm::vec3(s.x, -s.y, -s.z),
                                           c + glm::vec3(-s.x, -s.y, s.z), c + glm::vec3(s.x, -s.y, s.z)};
    auto& physics = engine::PhysicsWorld::Current();
    // The child has just been moved and its colliders switched, so the physics world must catch up
    // before the casts.
    physics.SyncTransforms();
    for (const glm::vec3& local : corners) {
        const glm::vec3 corner = child.TransformPoint(local);
        engine::RaycastHit hit;
        // Starting 100 units above the corner also finds ground that is higher than the child. A
        // corner with no hit is left out.
        if (!physics.Raycast(engine::Ray(corner + glm::vec3(0, 100, 0), glm::vec3(0, -1, 0)), hit)) continue;
        // Each hit moves the result halfway towards it, so later corners weigh more: from height
        // 0, four hits at 8 give 4, 6, 7 and 7.5.
        result.normal = (result.normal + hit.normal) * 0.5f;
        result.center = (result.center + hit.point) * 0.5f;
    }
    // Opposing normals can cancel out, and normalizing a zero vector would give NaN.
    if (glm::length(result.normal) > 0.0f) result.normal = glm::normalize(result.normal);
    return result;
}

void SmartObject::Arrange() {
    engine::Transform& self = gameObject()->transform();
    const size_t n = self.childCount();
    if (n == 0) return;
    const glm::vec3 up = self.up();
    // Four children are 90 degrees apart. The early return for no children also keeps this
    // division from having a zero divisor.
    const glm::quat step = glm::angleAxis(glm::radians(360.0f / static_cast<float>(n)), glm::normalize(up));
    glm::vec3 direction = self.forward();
    // A copy: grounding never reparents, but the list is the transform's own.
    const std::vector<engine::Transform*> children = self.children();
    for (engine::Transform* child : children) {
        child->set_position(self.position() + direction * distance);
        // Ground finds the corners through the child's transform, so both position and rotation
        // must be set before it is called.
        child->set_rotation(Facing(rotationOffset, up, direction, up));
        const Grounding ground = Ground(*child);
        child->set_position(ground.center);
        child->set_rotation(Facing(rotationOffset, up, direction, ground.normal));
        direction = step * direction;
    }
}

}  // namespace plyfold::devtools::WorldBuilding
