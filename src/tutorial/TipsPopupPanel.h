#pragma once

#include "ui/ViewPanel.h"

namespace plyfold {

// The tutorial's tip: a message and a button that closes it. Its steps write the tip's key into
// the message; the text element shows its translation.
class TipsPopupPanel : public ViewPanel {
public:
    engine::Text* messageText() { return GetText(0); }
    engine::Text* mainButtonText() { return GetText(1); }
};

}  // namespace plyfold
