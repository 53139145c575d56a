#pragma once

#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// The child switch at the index is switched on and the others off (the other way round with
// `invarse`); a negative index switches them all off.
class SwitchOfSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<GraphicSwitch>> switches;

    int NumOfOptions() override { return static_cast<int>(switches.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
    // Authoring: every switch on this object and its active descendants, without this one.
    void FindSwitchesInChildren();

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("switches", switches);
    }
};

}  // namespace plyfold
