#pragma once

#include "engine/tween/PropertyTween.h"
#include "engine/tween/TweenPath.h"

#include <vector>

namespace engine::detail {

// A move along a path from where the value is when the tween starts through the given points.
class PathTween final : public PropertyTween<glm::vec3> {
public:
    PathTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
              std::vector<glm::vec3> points, PathType type, int resolution, double duration);

    const TweenPath& path() const { return path_; }

protected:
    void OnStartKnown() override;
    glm::vec3 Sample(float eased, int cycle) const override;

private:
    std::vector<glm::vec3> waypoints_;
    PathType type_;
    int resolution_;
    TweenPath path_;
};

}  // namespace engine::detail
