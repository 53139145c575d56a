#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Sets the alpha of a graphic per state, keeping its red, green and blue.
class GraphicAlphaSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Graphic> targetGraphic;
    std::vector<float> alphaValues;

    engine::Graphic* Graphic() const { return targetGraphic.get(); }
    int NumOfOptions() override { return static_cast<int>(alphaValues.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("alphaValues", alphaValues);
    }

protected:
    // The switch always drives the graphic on its own object.
    void OnSwitchCreated() override;
};

}  // namespace plyfold
