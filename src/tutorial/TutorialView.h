#pragma once

#include "screens/TemplatedView.h"

namespace plyfold {

class DialogPopupPanel;
class TipsPopupPanel;
class TutorialFingerPanel;

// The tutorial layer: finger, tips and dialogs, its pages placed from templates. Its pages keep
// taking presses while the tutorial blocks the other layers.
class TutorialView : public TemplatedView {
public:
    static constexpr int FINGER_PANEL = 0;
    static constexpr int TIPS_POPUP = 1;
    static constexpr int DIALOG_POPUP = 2;

    // Each page when it is of its kind, else none.
    TutorialFingerPanel* fingerPanel() const;
    TipsPopupPanel* tipsPopupPanel() const;
    DialogPopupPanel* dialogPopupPanel() const;
};

}  // namespace plyfold
