#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Gacha" ("plyfold.DebugGacha"): opens each gacha without a price and logs what it
// granted; "Reset Free" makes the free advert chest available again.
class DebugGacha : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Gacha"; }
    void Init() override;
};

}  // namespace plyfold::devtools
