#pragma once

#include "ui/View.h"

namespace plyfold {

class TutorialFingerPanel;

// The tutorial layer: finger, tips and dialogs. Its pages keep taking presses while the
// tutorial blocks the other layers.
class TutorialView : public View {
public:
    static constexpr int FINGER_PANEL = 0;
    static constexpr int TIPS_POPUP = 1;
    static constexpr int DIALOG_POPUP = 2;

    // The pointing overlay, when page 0 is one.
    TutorialFingerPanel* fingerPanel() const;
};

}  // namespace plyfold
