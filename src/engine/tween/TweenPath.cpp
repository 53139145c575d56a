/*
 * Turns a list of points into a table of accumulated lengths, then uses that table to find the
 * place a given fraction of the length along. The constructor fills the table by sampling
 * SegmentPoint, and At searches it and calls SegmentPoint again.
 */
#include "engine/tween/TweenPath.h"

#include <algorithm>

namespace engine::detail {

TweenPath::TweenPath(const std::vector<glm::vec3>& points, PathType type, int resolution)
    : type_(type), resolution_(std::max(1, resolution)) {
    for (const glm::vec3& p : points)
        if (points_.empty() || glm::length(p - points_.back()) > 1e-6f) points_.push_back(p);
    if (points_.size() < 2) return;
    const size_t segments = points_.size() - 1;
    const int steps = type_ == PathType::Linear ? 1 : resolution_;
    // At divides by this value to find the segment, so it must equal the sub-steps really stored,
    // which is 1 for straight paths.
    resolution_ = steps;
    // Three points at resolution 10 give 2 segments and 21 entries, the first being 0.
    distance_.reserve(segments * static_cast<size_t>(steps) + 1);
    distance_.push_back(0.0f);
    glm::vec3 previous = points_.front();
    for (size_t s = 0; s < segments; ++s)
        for (int k = 1; k <= steps; ++k) {
            glm::vec3 p = SegmentPoint(s, static_cast<float>(k) / static_cast<float>(steps));
            distance_.push_back(distance_.back() + glm::length(p - previous));
            previous = p;
        }
    length_ = distance_.back();
}

glm::vec3 TweenPath::SegmentPoint(size_t segment, float u) const {
    const glm::vec3& p1 = points_[segment];
    const glm::vec3& p2 = points_[segment + 1];
    if (type_ == PathType::Linear) return p1 + (p2 - p1) * u;
    // The ends repeat their point, so the spline leaves the first point towards the second.
    const glm::vec3& p0 = segment == 0 ? p1 : points_[segment - 1];
    const glm::vec3& p3 = segment + 2 < points_.size() ? points_[segment + 2] : p2;
    float u2 = u * u;
    float u3 = u2 * u;
    return 0.5f * ((2.0f * p1) + (-p0 + p2) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                   (-p0 + 3.0f * p1 - 3.0f * p2 + p3) * u3);
}

glm::vec3 TweenPath::At(float fraction) const {
    if (points_.empty()) return glm::vec3(0.0f);
    if (points_.size() < 2 || length_ <= 0.0f) return points_.front();
    float target = std::clamp(fraction, 0.0f, 1.0f) * length_;
    // Finds the first entry beyond the target. At the full length there is none, so the last
    // sub-step is used with f = 1.
    auto it = std::upper_bound(distance_.begin(), distance_.end(), target);
    size_t step = it == distance_.end() ? distance_.size() - 1 : static_cast<size_t>(it - distance_.begin());
    step = std::max<size_t>(step, 1);
    float d0 = distance_[step - 1];
    float d1 = distance_[step];
    float f = d1 > d0 ? (target - d0) / (d1 - d0) : 0.0f;
    size_t index = step - 1;  // the sub-step the target lies in
    // With resolution 10, index 13 and f = 0.5 give segment 1 and u = (3 + 0.5) / 10 = 0.35.
    size_t segment = index / static_cast<size_t>(resolution_);
    float u =
        (static_cast<float>(index % static_cast<size_t>(resolution_)) + f) / static_cast<float>(resolution_);
    return SegmentPoint(segment, u);
}

}  // namespace engine::detail
