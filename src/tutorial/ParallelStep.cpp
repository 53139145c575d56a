/*
 * Starts a clone of each entry and combines their answers into one. RunTask keeps the clones in
 * instances, so that Dispose can reach those still running after the first has ended.
 */
#include "tutorial/ParallelStep.h"

#include "engine/core/Exception.h"

namespace plyfold {

std::string ParallelStep::GetStepName() const {
    std::string label = "parallel(";
    bool first = true;
    for (const auto& entry : Steps) {
        // Left out without a stray separator: entries a, null, b give "parallel(a_b)".
        if (!entry) continue;
        if (!first) label += "_";
        label += entry->GetStepName();
        first = false;
    }
    return label + ")";
}

engine::Task<bool> ParallelStep::RunTask(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    std::vector<engine::Task<bool>> running;
    for (size_t i = 0; i < Steps.size(); ++i) {
        if (!Steps[i]) throw engine::InvalidOperationException(name + ": entry " + std::to_string(i + 1) + " is empty");
        instances.push_back(Steps[i]->Clone());
        running.push_back(StepWaits::RunCopy(instances.back(), cancellation));
    }
    // With no entries, waiting for all succeeds and waiting for the first fails.
    if (running.empty()) co_return AwaitAllSteps;
    if (AwaitAllSteps) {
        bool all = true;
        // The await stands left of &&, so a false answer does not cut short the wait for the
        // remaining tasks.
        for (auto& task : running) all = (co_await StepWaits::UntilCanceled(task, token)) && all;
        co_return all;
    }
    co_await StepWaits::UntilCanceled(engine::WhenAny(running), token);
    bool answer = false;
    for (auto& task : running)
        if (task.IsCompletedSuccessfully()) answer = task.GetResult();
    co_return answer;
}

void ParallelStep::Dispose() {
    for (auto& instance : instances)
        if (instance) instance->Dispose();
    SkipByUnlockConditionStep::Dispose();
}

}  // namespace plyfold
