#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Shop" ("plyfold.DebugShop"): buys each shop package through the real purchase, one
// command per package record, without waiting for the outcome.
class DebugShop : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Shop"; }
    void Init() override;
};

}  // namespace plyfold::devtools
