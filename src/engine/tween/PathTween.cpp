/*
 * Moves a vector along a TweenPath that is built only when the start value is known, because that
 * value is the path's first point.
 */
#include "engine/tween/PathTween.h"

namespace engine::detail {

PathTween::PathTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                     std::vector<glm::vec3> points, PathType type, int resolution, double duration)
    : PropertyTween<glm::vec3>(std::move(getter), std::move(setter),
                               points.empty() ? glm::vec3(0.0f) : points.back(), duration),
      waypoints_(std::move(points)),
      type_(type),
      resolution_(resolution) {}

void PathTween::OnStartKnown() {
    std::vector<glm::vec3> all;
    all.reserve(waypoints_.size() + 1);
    all.push_back(start_);
    all.insert(all.end(), waypoints_.begin(), waypoints_.end());
    path_ = TweenPath(all, type_, resolution_);
    // Without waypoints the constructor could only give a zero end, so the start takes its place.
    if (waypoints_.empty()) end_ = start_;
}

glm::vec3 PathTween::Sample(float eased, int cycle) const {
    (void)cycle;
    // The path replaces the straight blend, so `change_` plays no part here.
    return path_.At(eased);
}

}  // namespace engine::detail
