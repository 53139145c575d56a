/*
 * Suspends only for a positive `time`, and answers true whenever it runs to its end.
 */
#include "tutorial/WaitStep.h"

namespace plyfold {

engine::Task<bool> WaitStep::RunTask(CancellationSource cancellation) {
    if (time > 0) co_await StepWaits::GameTime(time, WaitToken(cancellation));
    co_return true;
}

}  // namespace plyfold
