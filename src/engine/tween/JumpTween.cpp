/*
 * Adds a row of parabolic hops on the y axis to the straight blend that PropertyTween samples.
 */
#include "engine/tween/JumpTween.h"

#include <algorithm>
#include <cmath>

namespace engine::detail {

JumpTween::JumpTween(std::function<glm::vec3()> getter, std::function<void(const glm::vec3&)> setter,
                     const glm::vec3& end, float power, int jumps, double duration)
    : PropertyTween<glm::vec3>(std::move(getter), std::move(setter), end, duration),
      power_(power),
      jumps_(std::max(1, jumps)) {
    // Sample takes the hops from the eased fraction, so any other ease makes them uneven in time.
    ease = Ease::Linear;
}

glm::vec3 JumpTween::Sample(float eased, int cycle) const {
    glm::vec3 p = PropertyTween<glm::vec3>::Sample(eased, cycle);
    float u = std::clamp(eased, 0.0f, 1.0f);
    float hops = u * static_cast<float>(jumps_);
    float f = u >= 1.0f ? 0.0f : hops - std::floor(hops);
    // The factor 4f(1 - f) is 0 at both ends of a hop and 1 in its middle: with 2 jumps, eased
    // 0.25 gives f = 0.5 and the full `power_`.
    p.y += power_ * 4.0f * f * (1.0f - f);
    return p;
}

}  // namespace engine::detail
