/*
 * Runs the step between its two delays, either testing the condition once or waiting for it
 * through TutorialManager.
 */
#include "tutorial/UnlockConditionStep.h"

#include "engine/rx/ToAwaitable.h"
#include "tutorial/TutorialManager.h"

namespace plyfold {

engine::Task<bool> UnlockConditionStep::SubscribeTask(engine::CancellationToken token) {
    co_await engine::rx::ToAwaitable(TutorialManager::UnlockConditionAsObservable(useConfig, configId, conditionData()),
                                     token, true);
    co_return true;
}

bool UnlockConditionStep::CheckUnlockCondition() {
    return TutorialManager::CheckUnlockCondition(useConfig, configId, conditionData());
}

engine::Task<bool> UnlockConditionStep::Run(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    co_await StepWaits::Realtime(startDelay, token);
    // A skipped step counts as a success and leaves out the finish delay.
    if (ShouldSkip()) co_return true;
    if (subscribeProgress) {
        const bool met = co_await SubscribeTask(token);
        co_await StepWaits::Realtime(finishDelay, token);
        // The answer from before the finish delay is kept; the condition is not tested again.
        co_return met;
    }
    co_await StepWaits::Realtime(finishDelay, token);
    // Tested after the finish delay, so a condition met during that delay still counts.
    co_return CheckUnlockCondition();
}

}  // namespace plyfold
