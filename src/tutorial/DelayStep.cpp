/*
 * Succeeds once a single wait on the scaled clock has ended.
 */
#include "tutorial/DelayStep.h"

namespace plyfold {

engine::Task<bool> DelayStep::RunTask(CancellationSource cancellation) {
    co_await StepWaits::GameTime(delay, WaitToken(cancellation));
    co_return true;
}

}  // namespace plyfold
