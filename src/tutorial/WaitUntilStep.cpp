/*
 * Polls the virtual ConditionResult, so a derived step need only supply the test.
 */
#include "tutorial/WaitUntilStep.h"

#include "engine/tasks/TaskScheduler.h"

namespace plyfold {

engine::Task<bool> WaitUntilStep::RunTask(CancellationSource cancellation) {
    co_await engine::WaitUntil([this] { return ConditionResult(); }, WaitToken(cancellation));
    // A null source counts as not cancelled.
    co_return !(cancellation && cancellation->IsCancellationRequested());
}

}  // namespace plyfold
