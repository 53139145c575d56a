#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Event" ("plyfold.DebugEventMission"): starts the pass "event1" and completes its
// current mission when its goal holds.
class DebugEventMission : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Event"; }
    void Init() override;
};

}  // namespace plyfold::devtools
