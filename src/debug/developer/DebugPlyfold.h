#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Plyfold" ("plyfold.DebugPlyfold"): adds any animal without its unlock or price, and
// gacha animals' cards.
class DebugPlyfold : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Plyfold"; }
    void Init() override;
};

}  // namespace plyfold::devtools
