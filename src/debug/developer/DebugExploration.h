#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "explore" and "collection" on two lines ("plyfold.DebugExploration"): finishes every running exploration
// and switches the direct unlock of collectables on the collections page.
class DebugExploration : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "explore\ncollection"; }
    void Init() override;
};

}  // namespace plyfold::devtools
