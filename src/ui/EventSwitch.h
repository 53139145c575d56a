#pragma once

#include "ui/GraphicSwitch.h"

#include <functional>
#include <vector>

namespace plyfold {

// Raises every one of its events on every switch, whatever the index (also while disabled).
class EventSwitch : public GraphicSwitch {
public:
    std::vector<std::function<void()>> events;

    int NumOfOptions() override { return static_cast<int>(events.size()); }
    using GraphicSwitch::Switch;
    void Switch(int idx) override;
};

}  // namespace plyfold
