#pragma once

#include "ui/CanvasGroupSwitch.h"

#include <vector>

namespace plyfold {

// Shows or hides all its canvas groups together, by the state's status.
class CanvasGroupOnOffSwitch : public CanvasGroupSwitch {
public:
    std::vector<bool> status;

    int NumOfOptions() override { return static_cast<int>(status.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;

    template <class V>
    void Fields(V& v) {
        CanvasGroupSwitch::Fields(v);
        v.Field("status", status);
    }
};

}  // namespace plyfold
