#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "settings" ("plyfold.DebugSettings"): switches the saved animation settings of adding an
// animal and evolving a habitat; the labels show the state.
class DebugSettings : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "settings"; }
    void Init() override;
};

}  // namespace plyfold::devtools
