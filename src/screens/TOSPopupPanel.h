#pragma once

#include "ui/ViewPanel.h"

namespace plyfold {

// The terms-of-service consent page. The popup layer listens to its four buttons and waits for it
// to hide; the page itself only shows them.
class TOSPopupPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { TOS = 0, Privacy = 1, Decline = 2, Accept = 3 };
};

}  // namespace plyfold
