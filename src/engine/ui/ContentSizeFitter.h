#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/scene/Component.h"
#include "engine/ui/LayoutController.h"

namespace engine {

// Sizes its own rectangle to what its layout sources say (a text to its text, a group to its
// children), per axis: its minimum or its preferred size, or leaves the axis alone.
class ContentSizeFitter : public Component, public LayoutController {
public:
    enum class FitMode { Unconstrained = 0, MinSize = 1, PreferredSize = 2 };

    FitMode horizontalFit() const { return horizontal_; }
    void set_horizontalFit(FitMode m);
    FitMode verticalFit() const { return vertical_; }
    void set_verticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void SetDirty();

    template <class V>
    void Fields(V& v) {
        v.Field("horizontalFit", horizontal_);
        v.Field("verticalFit", vertical_);
    }

protected:
    void OnEnabled() override { SetDirty(); }
    void OnDisabled() override { SetDirty(); }

private:
    void Fit(int axis);

    FitMode horizontal_ = FitMode::Unconstrained;
    FitMode vertical_ = FitMode::Unconstrained;
};

}  // namespace engine

ENGINE_DESCRIBE_ENUM(engine::ContentSizeFitter::FitMode, Unconstrained, MinSize, PreferredSize)
