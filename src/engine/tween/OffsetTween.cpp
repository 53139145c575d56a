/*
 * Samples a punch or shake by applying the shape's offset to the start value, with one
 * specialization for vectors and one for rotations.
 */
#include "engine/tween/OffsetTween.h"

#include "engine/scene/Transform.h"

namespace engine::detail {

template <class T>
OffsetTween<T>::OffsetTween(std::function<T()> getter, std::function<void(const T&)> setter,
                            OffsetShape shape, double duration)
    : PropertyTween<T>(std::move(getter), std::move(setter), T{}, duration), shape_(std::move(shape)) {
    // The shape carries its own timing and fading, so the fraction reaches it unbent by default.
    this->ease = Ease::Linear;
}

template <>
glm::vec3 OffsetTween<glm::vec3>::Sample(float eased, int cycle) const {
    (void)cycle;
    return start_ + shape_.At(eased);
}

template <>
glm::quat OffsetTween<glm::quat>::Sample(float eased, int cycle) const {
    (void)cycle;
    return glm::normalize(start_ * QuaternionFromEuler(shape_.At(eased)));
}

// The bodies live in this source file, so another value type needs its own Sample specialization
// and an instantiation here.
template class OffsetTween<glm::vec3>;
template class OffsetTween<glm::quat>;

}  // namespace engine::detail
