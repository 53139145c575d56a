#include "tutorial/TutorialView.h"

#include "tutorial/TutorialFingerPanel.h"

namespace plyfold {

TutorialFingerPanel* TutorialView::fingerPanel() const { return dynamic_cast<TutorialFingerPanel*>(GetPanel(FINGER_PANEL)); }

}  // namespace plyfold
