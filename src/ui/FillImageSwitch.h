#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

// A fill amount from the index passed in: index / maxStep, clamped to 0..1, so an index equal to
// maxStep fills completely even though the switch's own index then wraps to 0.
class FillImageSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Image> fillImage;
    // A sliced image with a fill amount; optional like fillImage.
    engine::Ref<engine::Image> slicedImage;

    int MaxStep() const { return maxStep; }
    void SetMaxStep(int value) { maxStep = value; }
    int NumOfOptions() override { return maxStep; }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("fillImage", fillImage);
        v.Field("slicedImage", slicedImage);
        v.Field("maxStep", maxStep);
    }

    int maxStep = 100;
};

}  // namespace plyfold
