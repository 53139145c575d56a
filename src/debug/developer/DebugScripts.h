#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Scripts" ("plyfold.DebugScripts"): currency grants with and without the reward
// presentation, and two stress switches that earn and spend coins every frame.
class DebugScripts : public DebugTestButtonGroup {
public:
    // Every frame: add a tenth of the coins.
    bool b = false;
    // Every frame, after that: spend a ninth of the coins when affordable.
    bool c = false;

    std::string submenuTag() const override { return "Scripts"; }
    void Init() override;

protected:
    void Update() override;
};

}  // namespace plyfold::devtools
