#include "engine/ui/CanvasScaler.h"

#include "engine/platform/Screen.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"

#include <algorithm>
#include <cmath>

namespace engine {

float CanvasScaler::ComputeScale(glm::vec2 screen) const {
    if (uiScaleMode == ScaleMode::ConstantPixelSize) return scaleFactor > 0.0f ? scaleFactor : 1.0f;
    // A zero reference or screen would give an infinite or zero scale.
    if (referenceResolution.x <= 0.0f || referenceResolution.y <= 0.0f || screen.x <= 0.0f || screen.y <= 0.0f)
        return 1.0f;
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    float logW = std::log2(screen.x / referenceResolution.x);
    float logH = std::log2(screen.y / referenceResolution.y);
    return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::Apply(Canvas& canvas) const {
    glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (canvas.renderMode() == Canvas::RenderMode::ScreenSpaceCamera && canvas.worldCamera())
        size = canvas.worldCamera()->pixelRect().size();
    canvas.set_scaleFactor(ComputeScale(size));
}

}  // namespace engine
