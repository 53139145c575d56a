#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

// A badge with a count: shown for a count above 0, reading the count, maxStep + "+" above
// maxStep, or "!" when numbers are not shown.
class NotificationSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Image> targetImage;
    engine::Ref<engine::Text> targetText;
    int maxStep = 99;
    bool imageOnly = false;
    bool showNumber = true;

    int NumOfOptions() override { return maxStep; }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetImage", targetImage);
        v.Field("targetText", targetText);
        v.Field("maxStep", maxStep);
        v.Field("imageOnly", imageOnly);
        v.Field("showNumber", showNumber);
    }
};

}  // namespace plyfold
