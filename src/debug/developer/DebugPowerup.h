#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Powerup" ("plyfold.DebugPowerup"): completes one power-up timer at once, through the
// operation of the same name on the pickup controller (found by name, so a name the controller
// lacks does nothing).
class DebugPowerup : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Powerup"; }
    void Init() override;

    // The controller operations the commands name, made reachable by name.
    static void RegisterOperations();
};

}  // namespace plyfold::devtools
