/*
 * Holds the delays, the step launch and the duration count that the tutorial code shares; a delay
 * below 1 ms returns without looking at its token.
 */
#include "tutorial/StepWaits.h"

#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "tutorial/Step.h"

#include <cmath>

namespace plyfold {

engine::Task<void> StepWaits::Realtime(int32_t milliseconds, engine::CancellationToken token) {
    if (milliseconds < 1) co_return;
    co_await engine::Delay(milliseconds / 1000.0, engine::DelayType::Realtime, token);
}

engine::Task<void> StepWaits::GameTime(int32_t milliseconds, engine::CancellationToken token) {
    if (milliseconds < 1) co_return;
    co_await engine::Delay(milliseconds / 1000.0, engine::DelayType::DeltaTime, token);
}

// The by-value `copy` lives in the coroutine's frame, which is what keeps the step alive until its
// run ends.
engine::Task<bool> StepWaits::RunCopy(std::shared_ptr<Step> copy, CancellationSource cancellation) {
    if (!copy) throw engine::InvalidOperationException("An empty step cannot run");
    co_return co_await copy->Run(std::move(cancellation));
}

// Started at 10.0 and asked at 12.9, this gives 2; a start in the future gives 0.
int64_t StepWaits::WholeSecondsSince(double since) {
    const double elapsed = engine::Time::time() - since;
    return elapsed > 0 ? static_cast<int64_t>(std::floor(elapsed)) : 0;
}

}  // namespace plyfold
