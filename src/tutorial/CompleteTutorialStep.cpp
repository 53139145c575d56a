/*
 * Reports the authored checkpoint to the tutorial manager and succeeds even when no manager
 * exists.
 */
#include "tutorial/CompleteTutorialStep.h"

#include "tutorial/TutorialManager.h"

namespace plyfold {

engine::Task<bool> CompleteTutorialStep::RunTask(CancellationSource) {
    if (TutorialManager* manager = TutorialManager::Instance()) manager->CompleteTutorial(checkpoint);
    co_return true;
}

}  // namespace plyfold
