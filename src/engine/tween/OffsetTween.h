#pragma once

#include "engine/tween/OffsetShape.h"
#include "engine/tween/PropertyTween.h"

namespace engine::detail {

// A punch or a shake: the value at the start plus the shape's offset. Positions and scales add
// the offset; rotations turn by it as Euler angles in degrees, in local space.
template <class T>
class OffsetTween final : public PropertyTween<T> {
public:
    OffsetTween(std::function<T()> getter, std::function<void(const T&)> setter, OffsetShape shape,
                double duration);

protected:
    T Sample(float eased, int cycle) const override;

private:
    OffsetShape shape_;
};

}  // namespace engine::detail
