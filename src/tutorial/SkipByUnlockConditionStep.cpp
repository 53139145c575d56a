/*
 * Runs a step's work between two real-time delays, with two skips that are tested after the start
 * delay and leave out the finish delay. Derived kinds supply the work through RunTask, and may
 * wrap Run as well.
 */
#include "tutorial/SkipByUnlockConditionStep.h"

#include <vector>

namespace plyfold {

engine::Task<bool> SkipByUnlockConditionStep::RunTask(CancellationSource) { co_return false; }

engine::Task<bool> SkipByUnlockConditionStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    if (ShouldSkip()) co_return true;
    if (checkSkip && CheckUnlockCondition()) co_return !failIfSkip;
    bool answer = false;
    if (subscribeProgress) {
        // The branch that loses goes on until this copy is disposed, which ends its waits.
        engine::Task<bool> condition = SubscribeTask(token);
        engine::Task<bool> work = RunTask(cancellation);
        std::vector<engine::Task<bool>> both;
        both.push_back(condition);
        both.push_back(work);
        co_await StepWaits::UntilCanceled(engine::WhenAny(both), token);
        // The condition is looked at first, so it decides when both branches have ended. A branch
        // that ended with an error or a cancellation gives no value; if neither succeeded, the
        // answer stays false.
        if (condition.IsCompletedSuccessfully()) {
            answer = condition.GetResult();
        } else if (work.IsCompletedSuccessfully()) {
            answer = work.GetResult();
        }
    } else {
        answer = co_await StepWaits::UntilCanceled(RunTask(cancellation), token);
    }
    co_await StepWaits::Realtime(finishDelay, token);
    co_return answer;
}

}  // namespace plyfold
