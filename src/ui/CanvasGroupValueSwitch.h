#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Gives all its canvas groups the same values per state, fading the alpha when asked.
class CanvasGroupValueSwitch : public GraphicSwitch {
public:
    struct CanvasGroupValue {
        bool enable = true;
        float alpha = 1;
        bool interactable = true;
        bool blocksRaycasts = true;

        template <class V>
        void Fields(V& v) {
            v.Field("enable", enable);
            v.Field("alpha", alpha);
            v.Field("interactable", interactable);
            v.Field("blocksRaycasts", blocksRaycasts);
        }
    };

    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
    std::vector<CanvasGroupValue> values;
    bool fade = true;
    float fadeInDuration = 0.2f;
    float fadeInDelay = 0.0f;

    int NumOfOptions() override { return static_cast<int>(values.size()); }
    using GraphicSwitch::Switch;
    // While disabled the index stays and the present state is applied again.
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("canvasGroups", canvasGroups);
        v.Field("values", values);
        v.Field("fade", fade);
        v.Field("fadeInDuration", fadeInDuration);
        v.Field("fadeInDelay", fadeInDelay);
    }

private:
    void Apply(engine::CanvasGroup& group, const CanvasGroupValue& value);
};

}  // namespace plyfold
