/*
 * Undoes what earlier steps put on the finger overlay, and succeeds also when there is no overlay
 * to clear.
 */
#include "tutorial/FingerPanelDestoryCloneStep.h"

#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialViewAccess.h"

namespace plyfold {

engine::Task<bool> FingerPanelDestoryCloneStep::RunTask(CancellationSource) {
    if (TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel()) {
        finger->StopShowing();
        finger->ResetToppedTarget();
        finger->BlockSwitch(false);
    }
    co_return true;
}

}  // namespace plyfold
