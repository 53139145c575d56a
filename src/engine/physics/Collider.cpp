/*
 * Connects a collider to the collision world and to the geometry of its derived class. Enabling
 * joins the engine's physics world; disabling or destruction leaves it through world_, which is
 * null outside a world. Bounds and nearest points read a fresh pose and need no world, whereas
 * Raycast does.
 */
#include "engine/physics/Collider.h"

#include "engine/Engine.h"
#include "engine/physics/ColliderBody.h"
#include "engine/physics/PhysicsWorld.h"

#include <cmath>

namespace engine {

Collider::Collider() = default;

Collider::~Collider() {
    if (world_) world_->Remove(this);
}

void Collider::OnEnabled() { Engine::Current().physics().Add(this); }

void Collider::OnDisabled() {
    if (world_) world_->Remove(this);
}

void Collider::ShapeChanged() {
    if (world_) world_->MarkDirty(this);
}

Bounds Collider::bounds() const { return BoundsShape(ColliderPose::Of(transform())); }

glm::vec3 Collider::ClosestPoint(const glm::vec3& position) const {
    // NaN or infinity has no nearest point, so it is returned before reaching the shape code.
    if (!std::isfinite(position.x) || !std::isfinite(position.y) || !std::isfinite(position.z)) return position;
    return ClosestPointShape(ColliderPose::Of(transform()), position);
}

bool Collider::Raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
    return world_ && world_->RaycastCollider(*this, ray, hit, maxDistance);
}

}  // namespace engine
