/*
 * Box geometry for collision queries, worked out from the pose each call receives. The setters
 * store a value and call ShapeChanged, which leaves the rebuilding of the Bullet shape to the
 * world. The ray test runs in local space through the inverse matrix, while the shape and the
 * nearest point use half extents with the scale baked in.
 */
#include "engine/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {

void BoxCollider::set_center(const glm::vec3& value) {
    center_ = value;
    ShapeChanged();
}

void BoxCollider::set_size(const glm::vec3& value) {
    size_ = value;
    ShapeChanged();
}

std::unique_ptr<btCollisionShape> BoxCollider::CreateShape(const ColliderPose& pose) {
    // Negative sizes or scales give the same box: size (1, 2, 1) at scale (-2, 1, 1) has half
    // extents (1, 1, 0.5).
    const glm::vec3 half = glm::abs(size_ * pose.scale) * 0.5f;
    auto shape = std::make_unique<btBoxShape>(btVector3(half.x, half.y, half.z));
    // Bullet rounds a box's edges by its margin; keep the rounding small against the box.
    shape->setMargin(std::min(0.04f, 0.1f * std::min({half.x, half.y, half.z})));
    return shape;
}

bool BoxCollider::RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool,
                               RaycastHit& hit) const {
    if (!pose.invertible) return false;
    // In the box's own space the box is axis-aligned, and the ray parameter stays the world
    // distance, so the slab test is exact under any scale or skew.
    const glm::dvec3 o(pose.ToLocal(ray.origin));
    const glm::dvec3 d(pose.DirectionToLocal(ray.direction));
    const glm::dvec3 half = glm::abs(glm::dvec3(size_)) * 0.5;
    const glm::dvec3 lo = glm::dvec3(center_) - half, hi = glm::dvec3(center_) + half;
    if (glm::all(glm::greaterThanEqual(o, lo)) && glm::all(glm::lessThanEqual(o, hi))) return false;
    double t0 = -std::numeric_limits<double>::infinity(), t1 = std::numeric_limits<double>::infinity();
    int axis = -1;
    for (int i = 0; i < 3; ++i) {
        // A ray parallel to this pair of faces would divide by zero; it misses from outside them
        // and is unrestricted between them.
        if (std::abs(d[i]) < 1e-300) {
            if (o[i] < lo[i] || o[i] > hi[i]) return false;
            continue;
        }
        double a = (lo[i] - o[i]) / d[i], b = (hi[i] - o[i]) / d[i];
        if (a > b) std::swap(a, b);
        // The latest entry over the axes is where the ray gets in, and its axis names the face.
        // For a unit cube at the origin and a ray from x = -3 along +x, a is 2.5 and b is 3.5:
        // distance 2.5, normal -x.
        if (a > t0) {
            t0 = a;
            axis = i;
        }
        t1 = std::min(t1, b);
        if (t0 > t1) return false;
    }
    // The axis stays -1 for a zero direction; a negative t0 means the box lies behind the origin.
    if (axis < 0 || t0 < 0 || t0 > maxDistance) return false;
    glm::vec3 n(0.0f);
    n[axis] = d[axis] > 0 ? -1.0f : 1.0f;
    hit.distance = static_cast<float>(t0);
    hit.point = ray.GetPoint(hit.distance);
    hit.normal = pose.NormalToWorld(n);
    return true;
}

glm::vec3 BoxCollider::ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const {
    const glm::vec3 half = glm::abs(size_ * pose.scale) * 0.5f;
    const glm::vec3 c = pose.ToWorld(center_);
    const glm::vec3 local = glm::inverse(pose.rotation) * (position - c);
    const glm::vec3 clamped = glm::clamp(local, -half, half);
    // A position inside comes back exactly, without rounding from the trip through the rotation.
    return clamped == local ? position : c + pose.rotation * clamped;
}

Bounds BoxCollider::BoundsShape(const ColliderPose& pose) const {
    return Bounds(center_, glm::abs(size_)).Transformed(pose.matrix);
}

}  // namespace engine
