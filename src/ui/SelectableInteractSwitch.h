#pragma once

#include "engine/scene/Ref.h"
#include "engine/ui/Selectable.h"
#include "ui/GraphicSwitch.h"

namespace plyfold {

// Two states: the control is interactable in state 1 (in state 0 with `invarse`).
class SelectableInteractSwitch : public GraphicSwitch {
public:
    engine::Ref<engine::Selectable> target;

    engine::Selectable* Selectable() const { return target.get(); }
    int NumOfOptions() override { return 2; }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

protected:
    void OnSwitchCreated() override;
};

}  // namespace plyfold
