#include "ui/FillImageSwitch.h"

#include <algorithm>

namespace plyfold {

void FillImageSwitch::Switch(int idx) {
    if (!enabled()) return;
    GraphicSwitch::Switch(idx);
    // A step count of 0 would divide by zero: every index then fills completely or not at all.
    float fill = maxStep > 0 ? static_cast<float>(idx) / static_cast<float>(maxStep) : (idx > 0 ? 1.0f : 0.0f);
    fill = std::clamp(fill, 0.0f, 1.0f);
    if (fillImage) fillImage->set_fillAmount(fill);
    if (slicedImage) slicedImage->set_fillAmount(fill);
}

}  // namespace plyfold
