#include "ui/ValueSwitch.h"

#include <algorithm>

namespace plyfold {

void ValueSwitch::Switch(int idx) {
    if (!enabled()) return;
    SetCurrentIndex(idx);
    if (idx > maxStep) SetCurrentIndex(maxStep);
    // A step count of 0 would divide by zero: the value is then the minimum.
    float t = maxStep > 0 ? std::clamp(static_cast<float>(currentIdx_) / static_cast<float>(maxStep), 0.0f, 1.0f) : 0.0f;
    currentValue = minValue + (maxValue - minValue) * t;
    onValueChanged.Raise(currentValue);
}

}  // namespace plyfold
