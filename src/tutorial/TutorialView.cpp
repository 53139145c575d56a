/*
 * Picks the tutorial pages out of the view by their fixed index. The dynamic_cast turns a missing
 * page or one of another class into null, so callers must test the result.
 */
#include "tutorial/TutorialView.h"

#include "tutorial/DialogPopupPanel.h"
#include "tutorial/TipsPopupPanel.h"
#include "tutorial/TutorialFingerPanel.h"

namespace plyfold {

TutorialFingerPanel* TutorialView::fingerPanel() const { return dynamic_cast<TutorialFingerPanel*>(GetPanel(FINGER_PANEL)); }
TipsPopupPanel* TutorialView::tipsPopupPanel() const { return dynamic_cast<TipsPopupPanel*>(GetPanel(TIPS_POPUP)); }
DialogPopupPanel* TutorialView::dialogPopupPanel() const { return dynamic_cast<DialogPopupPanel*>(GetPanel(DIALOG_POPUP)); }

}  // namespace plyfold
