/*
 * Capsule geometry for collision queries, reduced to a world segment and a radius. WorldSize
 * applies the scale, WorldSegment places the segment, and the ray, nearest-point and bounds code
 * all start from that result, so they agree on the shape. CreateShape needs only the sizes and
 * picks the Bullet class for the axis. Unlike the box, nothing here uses the inverse matrix, so a
 * flattened pose needs no special case.
 */
#include "engine/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace engine {
namespace {

glm::dvec3 ClosestOnSegment(const glm::dvec3& p, const glm::dvec3& a, const glm::dvec3& b) {
    const glm::dvec3 ab = b - a;
    const double len2 = glm::dot(ab, ab);
    // A capsule no taller than its diameter has a segment of zero length; returning its one point
    // avoids dividing zero by zero.
    if (len2 <= 0) return a;
    return a + ab * std::clamp(glm::dot(p - a, ab) / len2, 0.0, 1.0);
}

// The entry parameter of the ray into a sphere, or a negative value when it misses.
double SphereEntry(const glm::dvec3& o, const glm::dvec3& d, const glm::dvec3& c, double r) {
    const glm::dvec3 oc = o - c;
    // With a unit d the sphere equation is t * t + 2 * b * t + (|oc| squared - r * r) = 0, and the
    // smaller root is the entry. That root is also negative when the sphere is behind or around
    // the origin, so callers read every negative result as no entry.
    const double b = glm::dot(oc, d);
    const double h = b * b - (glm::dot(oc, oc) - r * r);
    if (h < 0) return -1;
    return -b - std::sqrt(h);
}

}  // namespace

void CapsuleCollider::set_center(const glm::vec3& value) {
    center_ = value;
    ShapeChanged();
}

void CapsuleCollider::set_radius(float value) {
    radius_ = value;
    ShapeChanged();
}

void CapsuleCollider::set_height(float value) {
    height_ = value;
    ShapeChanged();
}

void CapsuleCollider::set_direction(int axis) {
    direction_ = std::clamp(axis, 0, 2);
    ShapeChanged();
}

void CapsuleCollider::WorldSize(const ColliderPose& pose, float& radius, float& halfSegment) const {
    const glm::vec3 s = glm::abs(pose.scale);
    const float along = s[direction_];
    const float across = std::max(s[(direction_ + 1) % 3], s[(direction_ + 2) % 3]);
    radius = std::abs(radius_) * across;
    // The end spheres take one radius from each end. Radius 0.5 and height 2 at unit scale leave a
    // half segment of 0.5; with a scale of 3 across the axis the radius becomes 1.5 and the half
    // segment 0, which makes a sphere.
    halfSegment = std::max(0.0f, std::abs(height_) * along * 0.5f - radius);
}

void CapsuleCollider::WorldSegment(const ColliderPose& pose, glm::vec3& a, glm::vec3& b, float& radius) const {
    float half = 0;
    WorldSize(pose, radius, half);
    glm::vec3 axis(0.0f);
    axis[direction_] = 1.0f;
    const glm::vec3 c = pose.ToWorld(center_);
    const glm::vec3 along = pose.rotation * axis * half;
    a = c - along;
    b = c + along;
}

std::unique_ptr<btCollisionShape> CapsuleCollider::CreateShape(const ColliderPose& pose) {
    float radius = 0, half = 0;
    WorldSize(pose, radius, half);
    // Bullet's capsule height is the distance between the sphere centres, without the caps, hence
    // 2 * half.
    switch (direction_) {
        case 0: return std::make_unique<btCapsuleShapeX>(radius, 2 * half);
        case 2: return std::make_unique<btCapsuleShapeZ>(radius, 2 * half);
        default: return std::make_unique<btCapsuleShape>(radius, 2 * half);
    }
}

bool CapsuleCollider::RaycastShape(const ColliderPose& pose, const Ray& ray, float maxDistance, bool,
                                   RaycastHit& hit) const {
    glm::vec3 fa, fb;
    float fr = 0;
    WorldSegment(pose, fa, fb, fr);
    const glm::dvec3 a(fa), b(fb), o(ray.origin), d(ray.direction);
    const double r = fr;
    {
        // A start on the surface also counts as inside.
        const glm::dvec3 q = ClosestOnSegment(o, a, b);
        if (glm::dot(o - q, o - q) <= r * r) return false;  // starts inside
    }
    // The capsule is the union of its side and its two end spheres; from outside, the ray
    // enters it where it first enters one of them.
    double best = std::numeric_limits<double>::infinity();
    const glm::dvec3 ba = b - a, oa = o - a;
    const double baba = glm::dot(ba, ba), bard = glm::dot(ba, d), baoa = glm::dot(ba, oa);
    const double k = baba - bard * bard;  // baba times the squared sine of the angle to the axis
    // A ray nearly parallel to the axis would divide by almost zero below. From outside it can
    // only enter through an end sphere, so the side is left out, as it is for a segment of zero
    // length.
    if (baba > 0 && k > 1e-12 * baba) {
        // The quadratic of the endless cylinder around the axis, multiplied by baba to avoid a
        // division. For a segment from y = -0.5 to 0.5, r = 0.5 and a ray from (-3, 0, 0) along
        // +x: k = 1, hb = -3, hc = 8.75, h = 0.25 and t = 2.5.
        const double hb = baba * glm::dot(d, oa) - baoa * bard;
        const double hc = baba * glm::dot(oa, oa) - baoa * baoa - r * r * baba;
        const double h = hb * hb - k * hc;
        if (h >= 0) {
            const double t = (-hb - std::sqrt(h)) / k;
            // The hit's position along the axis, scaled so that 0 is at a and baba at b; outside
            // that range the cylinder's surface is not part of the capsule.
            const double y = baoa + t * bard;
            if (t >= 0 && y >= 0 && y <= baba) best = t;
        }
    }
    for (const glm::dvec3& end : {a, b}) {
        const double t = SphereEntry(o, d, end, r);
        if (t >= 0) best = std::min(best, t);
    }
    if (!(best <= maxDistance)) return false;
    const glm::dvec3 p = o + d * best;
    const glm::dvec3 out = p - ClosestOnSegment(p, a, b);
    hit.distance = static_cast<float>(best);
    hit.point = glm::vec3(p);
    // With a radius of zero the hit can lie on the segment itself and has no outward direction, so
    // the normal faces back along the ray.
    hit.normal = glm::length(out) > 0 ? glm::vec3(glm::normalize(out)) : -ray.direction;
    return true;
}

glm::vec3 CapsuleCollider::ClosestPointShape(const ColliderPose& pose, const glm::vec3& position) const {
    glm::vec3 a, b;
    float r = 0;
    WorldSegment(pose, a, b, r);
    const glm::vec3 q(ClosestOnSegment(glm::dvec3(position), glm::dvec3(a), glm::dvec3(b)));
    const glm::vec3 to = position - q;
    const float len = glm::length(to);
    // Returning here also keeps the division below from meeting a zero length.
    if (len <= r) return position;
    return q + to * (r / len);
}

Bounds CapsuleCollider::BoundsShape(const ColliderPose& pose) const {
    glm::vec3 a, b;
    float r = 0;
    WorldSegment(pose, a, b, r);
    Bounds box = Bounds::FromMinMax(glm::min(a, b) - glm::vec3(r), glm::max(a, b) + glm::vec3(r));
    return box;
}

}  // namespace engine
