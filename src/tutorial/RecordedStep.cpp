/*
 * Waits out its delays and, between them, checks and leaves a record. A skipped step also answers
 * true, only without the finish delay.
 */
#include "tutorial/RecordedStep.h"

#include "tutorial/TutorialManager.h"

namespace plyfold {

bool RecordedStep::ShouldSkip() {
    if (recordId.empty()) return false;
    TutorialManager* manager = TutorialManager::Instance();
    if (!manager) return false;
    // Checked before reporting; otherwise a step with both flags would find its own record and
    // skip its first run.
    if (skipIfRecorded && manager->CheckStepRecord(recordId)) return true;
    if (reportRecord) manager->ReportStepRecord(recordId);
    return false;
}

engine::Task<bool> RecordedStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    if (!ShouldSkip()) co_await StepWaits::Realtime(finishDelay, token);
    co_return true;
}

}  // namespace plyfold
