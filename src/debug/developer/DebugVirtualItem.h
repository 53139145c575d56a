#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "VirtualItem" ("plyfold.DebugVirtualItem"): grants one of each reward record.
class DebugVirtualItem : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "VirtualItem"; }
    void Init() override;
};

}  // namespace plyfold::devtools
