#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "DailyReward" ("plyfold.DebugDailyReward"): holds no command.
class DebugDailyReward : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "DailyReward"; }
    void Init() override;
};

}  // namespace plyfold::devtools
