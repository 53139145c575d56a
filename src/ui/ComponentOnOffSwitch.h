/*
 * Declares a switch that holds a list of on/off flags for a single component, with one flag for
 * each state.
 */
#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Sets the enabled flag of one component per state.
class ComponentOnOffSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Component> target;
    // Its length is what NumOfOptions reports, so an empty list offers no states.
    std::vector<bool> status;

    int NumOfOptions() override { return static_cast<int>(status.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("target", target);
        v.Field("status", status);
    }
};

}  // namespace plyfold
