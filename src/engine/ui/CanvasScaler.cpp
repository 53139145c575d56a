/*
 * Turns a screen or viewport size into a canvas scale factor and hands it to the canvas. A camera
 * canvas with a camera is measured by that camera's viewport, any other by the whole screen.
 */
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
    const float byWidth = screen.x / referenceResolution.x;
    const float byHeight = screen.y / referenceResolution.y;
    switch (screenMatchMode) {
        case ScreenMatchMode::Expand: return std::min(byWidth, byHeight);
        case ScreenMatchMode::Shrink: return std::max(byWidth, byHeight);
        case ScreenMatchMode::MatchWidthOrHeight: break;
    }
    float match = std::clamp(matchWidthOrHeight, 0.0f, 1.0f);
    // Blending logarithms weighs ratios evenly. With ratios 2 and 1 and a match of 0.5, the logs 1
    // and 0 blend to 0.5 and give about 1.41, where a plain average would give 1.5.
    float logW = std::log2(byWidth);
    float logH = std::log2(byHeight);
    return std::exp2(logW + (logH - logW) * match);
}

void CanvasScaler::Apply(Canvas& canvas) const {
    glm::vec2 size(static_cast<float>(Screen::width()), static_cast<float>(Screen::height()));
    if (canvas.renderMode() == Canvas::RenderMode::ScreenSpaceCamera && canvas.worldCamera())
        size = canvas.worldCamera()->pixelRect().size();
    canvas.set_scaleFactor(ComputeScale(size));
}

}  // namespace engine
