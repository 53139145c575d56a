#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/CanvasGroup.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Shows the canvas group at the index and hides the others, fading when asked. A shown group
// takes touches only once its fade has ended; a hidden one stops taking them at once.
class CanvasGroupSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<engine::CanvasGroup>> canvasGroups;
    bool fade = true;
    float fadeInDuration = 0.2f;
    float fadeOutDuration = 0.0f;
    float fadeInDelay = 0.0f;
    float fadeOutDelay = 0.0f;

    int NumOfOptions() override { return static_cast<int>(canvasGroups.size()); }
    using GraphicSwitch::Switch;
    // While disabled the index stays and the present state is applied again.
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("canvasGroups", canvasGroups);
        v.Field("fade", fade);
        v.Field("fadeInDuration", fadeInDuration);
        v.Field("fadeOutDuration", fadeOutDuration);
        v.Field("fadeInDelay", fadeInDelay);
        v.Field("fadeOutDelay", fadeOutDelay);
    }

protected:
    void ShowGroup(engine::CanvasGroup& group, bool show);
    void ApplyGroups();
};

}  // namespace plyfold
