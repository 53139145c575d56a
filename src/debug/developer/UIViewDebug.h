#pragma once

#include "debug/developer/DebugTestButtonGroup.h"
#include "engine/scene/Ref.h"

#include <map>
#include <vector>

namespace engine {
class Canvas;
}

namespace plyfold {
class View;
}

namespace plyfold::devtools {

// Submenu "UI" ("plyfold.UIViewDebug"): hides and shows each UI layer by its alpha, and switches
// every canvas off and back on. Registers nothing in a scene without a view manager.
class UIViewDebug : public DebugTestButtonGroup {
public:
    bool enableUI = true;
    // The canvases the last switch-off turned off: exactly these come back.
    std::vector<engine::Ref<engine::Canvas>> disabledCanvas;
    std::map<const View*, SharedLabel> StringWrappers;

    std::string submenuTag() const override { return "UI"; }
    void Init() override;

    void ToggleAllCanvases();
};

}  // namespace plyfold::devtools
