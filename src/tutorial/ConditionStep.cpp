/*
 * Turns the IsPass test into the step's result, from a single answer or from repeated polling.
 */
#include "tutorial/ConditionStep.h"

#include "engine/tasks/TaskScheduler.h"

namespace plyfold {

engine::Task<bool> ConditionStep::RunTask(CancellationSource cancellation) {
    if (!keepCheck) co_return IsPass();
    const engine::CancellationToken token = WaitToken(cancellation);
    int64_t passed = 0;
    while (true) {
        const bool pass = IsPass();
        if (pass || disposed()) co_return pass;
        if (interval >= 1) {
            co_await StepWaits::Realtime(interval, token);
            // With interval 1000 and keepCheckTime 2000 the test runs at 0, 1000 and 2000, and the
            // step fails after the third wait.
            passed += interval;
        } else {
            co_await engine::NextFrame(token);
        }
        if (keepCheckTime >= 0 && passed > keepCheckTime) co_return false;
    }
}

}  // namespace plyfold
