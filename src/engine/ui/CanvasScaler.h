#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;

// Sets its root canvas's scale factor from the screen: constant (scaleFactor), or so that the
// reference resolution fits the screen, matching its width (0), its height (1) or a blend of the
// two taken in log space (so that halfway between a wide and a tall screen scales alike).
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    float matchWidthOrHeight = 0.0f;
    float scaleFactor = 1.0f;

    // The factor for a screen (or viewport) of that size.
    float ComputeScale(glm::vec2 screenSize) const;
    // Sets the canvas's scale factor for the screen now.
    void Apply(Canvas& canvas) const;

    template <class V>
    void Fields(V& v) {
        v.Field("uiScaleMode", uiScaleMode);
        v.Field("referenceWidth", referenceResolution.x);
        v.Field("referenceHeight", referenceResolution.y);
        v.Field("matchWidthOrHeight", matchWidthOrHeight);
        v.Field("scaleFactor", scaleFactor);
    }
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
