#pragma once

#include "debug/developer/DebugTestButtonGroup.h"

namespace plyfold::devtools {

// Submenu "Tutorial" ("plyfold.DebugTutorial"): runs any tutorial at once (ending the one that
// runs), completes a main-line checkpoint, or cancels the running tutorial. Registers nothing in
// a scene without a tutorial manager.
class DebugTutorial : public DebugTestButtonGroup {
public:
    std::string submenuTag() const override { return "Tutorial"; }
    void Init() override;
};

}  // namespace plyfold::devtools
