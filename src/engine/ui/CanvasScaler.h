#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"

#include <glm/vec2.hpp>

namespace engine {

class Canvas;

// Sets its root canvas's scale factor from the screen: constant (scaleFactor), or from the
// reference resolution. Matching scales so that the reference's width (0), its height (1) or a
// blend of the two taken in log space fills the screen (halfway between a wide and a tall screen
// scales alike). Expand scales so that the whole reference fits inside the screen: the canvas is
// at least the reference in both directions, so a page laid out within the reference fits any
// screen, portrait, landscape or square. Shrink is the opposite: the reference covers the screen.
class CanvasScaler : public Component {
public:
    enum class ScaleMode { ConstantPixelSize = 0, ScaleWithScreenSize = 1 };
    enum class ScreenMatchMode { MatchWidthOrHeight = 0, Expand = 1, Shrink = 2 };

    ScaleMode uiScaleMode = ScaleMode::ScaleWithScreenSize;
    glm::vec2 referenceResolution{1080.0f, 1920.0f};
    ScreenMatchMode screenMatchMode = ScreenMatchMode::MatchWidthOrHeight;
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
        v.Field("screenMatchMode", screenMatchMode);
        v.Field("matchWidthOrHeight", matchWidthOrHeight);
        v.Field("scaleFactor", scaleFactor);
    }
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::CanvasScaler::ScaleMode, ConstantPixelSize, ScaleWithScreenSize)
ENGINE_DESCRIBE_ENUM(engine::CanvasScaler::ScreenMatchMode, MatchWidthOrHeight, Expand, Shrink)
