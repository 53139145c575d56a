#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Quest" ("plyfold.DebugQuest"): completes the active quest of the group "default"
// whether its condition holds or not.
class DebugQuest : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Quest"; }
    void Init() override;
};

}  // namespace plyfold::devtools
