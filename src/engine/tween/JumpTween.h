#pragma once

#include "engine/tween/PropertyTween.h"

namespace engine::detail {

// A move to an end point in `jumps` hops: the blend from start to end plus, on the y axis, one
// parabola per hop that peaks `power` above the straight line halfway through the hop.
class JumpTween final : public PropertyTween<glm::vec3> {
public:
    JumpTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
              const glm::vec3& end, float power, int jumps, double duration);

protected:
    glm::vec3 Sample(float eased, int cycle) const override;

private:
    float power_;
    int jumps_;
};

}  // namespace engine::detail
