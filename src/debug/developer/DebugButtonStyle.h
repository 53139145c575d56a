#pragma once

#include "engine/ui/Color.h"

namespace plyfold::devtools {

// The look of one developer menu button: the skin's button with the menu's font size, white
// text in the normal state and word wrap, so two-line labels ("Run\nIntroduction") fit.
struct DebugButtonStyle {
    int fontSize = 0;  // 0: the skin's own size
    engine::Color normalTextColor{0.f, 0.f, 0.f, 1.f};
    bool wordWrap = false;

    // The button style of the current skin, before the menu adjusts it.
    static DebugButtonStyle SkinButton() { return {}; }
};

}  // namespace plyfold::devtools
