/*
 * Declares a switch whose table of flags decides, by the base's current index, whether the target
 * graphic takes raycasts.
 */
#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Graphic.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Whether a graphic receives pointer hits, per state.
class GraphicRaycastEnableSwitch : public GraphicSwitch {
public:
    // Not listed in Fields; OnSwitchCreated fills it when it is unset.
    engine::Ref<engine::Graphic> targetGraphic;
    // One flag per state; the length is also the number of options.
    std::vector<bool> stats;

    engine::Graphic* Graphic() const { return targetGraphic.get(); }
    int NumOfOptions() override { return static_cast<int>(stats.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("stats", stats);
    }

protected:
    void OnSwitchCreated() override;
};

}  // namespace plyfold
