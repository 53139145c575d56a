#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Color.h"
#include "engine/ui/GradientEffect.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Sets the vertex-gradient effect of a graphic per state, or switches the effect off.
class GraphicGradientSwitch : public GraphicSwitch {
public:
    // One state of the effect. The canvas's gradient has two colours (its first and last key);
    // `ModifyVertices` and `Zoom` are kept for authored data and have no effect there.
    struct GradientData {
        int GradientType = 0;  // the effect's direction
        int BlendMode = 0;
        bool ModifyVertices = true;
        float Offset = 0;
        float Zoom = 1;
        engine::Color from{1, 1, 1, 1};
        engine::Color to{0, 0, 0, 1};
        bool disable = false;

        template <class V>
        void Fields(V& v) {
            v.Field("GradientType", GradientType);
            v.Field("BlendMode", BlendMode);
            v.Field("ModifyVertices", ModifyVertices);
            v.Field("Offset", Offset);
            v.Field("Zoom", Zoom);
            v.Field("from", from);
            v.Field("to", to);
            v.Field("disable", disable);
        }
    };

    engine::Ref<engine::GradientEffect> targetGradient;
    std::vector<GradientData> gradientDatas;

    int NumOfOptions() override { return static_cast<int>(gradientDatas.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: appends the effect's present settings.
    void AddGradientToList();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("gradientDatas", gradientDatas);
    }

protected:
    void OnSwitchCreated() override;
};

}  // namespace plyfold
