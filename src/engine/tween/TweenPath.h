#pragma once

#include "engine/tween/TweenTypes.h"

#include <glm/glm.hpp>

#include <vector>

namespace engine::detail {

// A path through points, straight or as a Catmull-Rom spline, walked at constant speed: each
// segment is measured at `resolution` sub-steps and a fraction of the path is a fraction of that
// measured length. Points that repeat their predecessor are dropped.
class TweenPath {
public:
    TweenPath() = default;
    TweenPath(const std::vector<glm::vec3>& points, PathType type, int resolution);

    // The point at `fraction` (clamped to [0, 1]) of the path's length.
    glm::vec3 At(float fraction) const;
    float length() const { return length_; }
    const std::vector<glm::vec3>& points() const { return points_; }

private:
    glm::vec3 SegmentPoint(size_t segment, float u) const;

    std::vector<glm::vec3> points_;
    PathType type_ = PathType::Linear;
    int resolution_ = 10;
    std::vector<float> distance_;  // measured length from the start at each sub-step
    float length_ = 0;
};

}  // namespace engine::detail
