#pragma once

#include <string>

namespace plyfold::pagegen {

// The pages of the tutorial layer: the pointing overlay, the tip and the dialog.
class TutorialPages {
public:
    // Blocker, full-screen button, and the anchor that follows the target with the finger in its
    // gestures, the arrow and the message bubble in six placements.
    static std::string TutorialFingerPanel();
    // A message and its button over a dimmed screen.
    static std::string TipsPopupPanel();
    // A typed text in a frame below the middle of the screen, tapped anywhere to go on, with the mark
    // that the dialog has ended.
    static std::string DialogPopupPanel();
};

}  // namespace plyfold::pagegen
