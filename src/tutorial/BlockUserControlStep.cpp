/*
 * Applies one of two input blocks and answers true at once, without waiting. The change outlasts
 * the step, so releasing the input takes another step with the opposite switch.
 */
#include "tutorial/BlockUserControlStep.h"

#include "camera/CameraControl.h"
#include "camera/SelectionControl.h"
#include "engine/ui/Image.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialViewAccess.h"
#include "ui/ViewManager.h"

namespace plyfold {

engine::Task<bool> BlockUserControlStep::RunTask(CancellationSource) {
    // Overlay mode reads block, dim and dimColor; the other mode reads only
    // disableAllViewRaycaster.
    if (!viewRaycasterMode) {
        if (TutorialFingerPanel* finger = TutorialViewAccess::FingerPanel()) {
            finger->BlockSwitch(block);
            finger->FullScreenButtonSwitch(block);
            // The colour does not depend on block: a releasing step with dim set still applies
            // dimColor.
            if (!dim) {
                finger->ResetDimColor();
            } else if (engine::Image* image = finger->GetImage(0)) {
                image->set_color(dimColor);
            }
        }
        co_return true;
    }
    // Inverted: disableAllViewRaycaster true gives enable false, which also turns selection and
    // camera control off.
    const bool enable = !disableAllViewRaycaster;
    if (ViewManager::Exists()) {
        if (enable) {
            ViewManager::Instance()->ResetAllViewRaycaster();
        } else {
            ViewManager::Instance()->DisableAllViewRaycaster();
        }
    }
    if (SelectionControl::Exists()) SelectionControl::Instance()->EnableSelection = enable;
    if (CameraControl::Exists()) CameraControl::Instance()->enableControl = enable;
    co_return true;
}

}  // namespace plyfold
