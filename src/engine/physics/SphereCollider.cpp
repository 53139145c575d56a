/*
 * Answers collision queries for a sphere analytically from the collider's pose, and gives Bullet a
 * matching shape. Every query derives the world centre and radius afresh from the pose, so they
 * agree with each other, while the setters report a shape change.
 */
#include "engine/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace engine {

void SphereCollider::set_center(const glm::vec3& value) {
    center_ = value;
    ShapeChanged();
}

void SphereCollider::set_radius(float value) {
    radius_ = value;
    ShapeChanged();
}

float SphereCollider::WorldRadius(const ColliderPose& pose) const {
    const glm::vec3 s = glm::abs(pose.scale);
    // Radius 0.5 under scale (1, -3, 2) gives 1.5; the absolute values keep mirrored scales and
    // negative radii from producing a negative size.
    return std::abs(radius_) * std::max({s.x, s.y, s.z});
}

std::unique_ptr<btCollisionShape> SphereCollider::CreateShape(const ColliderPose& pose) {
    return std::make_unique<btSphereShape>(WorldRadius(pose));
}

bool SphereCollider::RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool,
                                  RaycastHit& hit) const {
    const glm::dvec3 c(WorldCenter(pose));
    const double r = WorldRadius(pose);
    const glm::dvec3 oc = glm::dvec3(ray.origin) - c;
    const glm::dvec3 d(ray.direction);
    const double b = glm::dot(oc, d);
    const double k = glm::dot(oc, oc) - r * r;
    if (k <= 0) return false;  // starts inside
    const double h = b * b - k;
    if (h < 0) return false;
    // The nearer root of t² + 2bt + k = 0, which assumes a unit direction. Starting 5 away from a
    // unit sphere and aiming at its centre: b = -5, k = 24, h = 1, t = 4.
    const double t = -b - std::sqrt(h);
    if (t < 0 || t > maxDistance) return false;
    hit.distance = static_cast<float>(t);
    const glm::dvec3 p = glm::dvec3(ray.origin) + d * t;
    hit.point = glm::vec3(p);
    hit.normal = r > 0 ? glm::vec3(glm::normalize(p - c)) : -ray.direction;
    return true;
}

glm::vec3 SphereCollider::ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const {
    const glm::vec3 c = WorldCenter(pose);
    const float r = WorldRadius(pose);
    const glm::vec3 to = position - c;
    const float len = glm::length(to);
    // Also catches a position exactly at the centre, so the division below never sees a zero
    // length.
    if (len <= r) return position;
    return c + to * (r / len);
}

Bounds SphereCollider::BoundsShape(const ColliderPose& pose) const {
    return Bounds(WorldCenter(pose), glm::vec3(2.0f * WorldRadius(pose)));
}

}  // namespace engine
