#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Achievement" ("plyfold.DebugAchievement"): counts one more event for each achievement of a
// counted condition type, in the lifetime counters of the record system "Default". Not saved.
class DebugAchievement : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Achievement"; }
    void Init() override;
};

}  // namespace plyfold::devtools
