#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

// Keeps its rectangle at aspectRatio (width / height): the width sets the height, the height
// sets the width, or the rectangle fits inside (FitInParent) or covers (EnvelopeParent) its
// parent. A ratio that is not positive and finite is taken as 1.
class AspectRatioFitter : public Component, public LayoutController {
public:
    enum class AspectMode { None = 0, WidthControlsHeight = 1, HeightControlsWidth = 2, FitInParent = 3, EnvelopeParent = 4 };

    AspectMode aspectMode() const { return mode_; }
    void set_aspectMode(AspectMode m);
    float aspectRatio() const { return ratio_; }
    void set_aspectRatio(float r);

    void SetLayoutHorizontal() override { Apply(); }
    void SetLayoutVertical() override {}
    void SetDirty();

    template <class V>
    void Fields(V& v) {
        v.Field("aspectMode", mode_);
        v.Field("aspectRatio", ratio_);
    }

protected:
    void OnEnabled() override { SetDirty(); }
    void Apply();

private:
    AspectMode mode_ = AspectMode::None;
    float ratio_ = 1.0f;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::AspectRatioFitter::AspectMode, None, WidthControlsHeight, HeightControlsWidth, FitInParent,
                     EnvelopeParent)
