#pragma once

#include "engine/scene/Component.h"
#include "engine/scene/Ref.h"
#include "ui/GraphicSwitch.h"

#include <vector>

namespace plyfold {

// Two states: its components are enabled in state 1 (state 0 with `invarse`); a negative index
// disables them either way.
class ComponentEnableSwitch : public GraphicSwitch {
public:
    std::vector<engine::Ref<engine::Component>> targetComponents;

    int NumOfOptions() override { return 2; }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        GraphicSwitch::Fields(v);
        v.Field("targetComponents", targetComponents);
    }
};

}  // namespace plyfold
