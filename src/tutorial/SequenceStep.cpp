/*
 * Runs clones of its sub-steps one at a time, disposing of each before the next begins. Run first
 * lets skipStep answer for the whole sequence, then leaves the rest to the base class; the loop is
 * in StepTask, behind RunTask. An exception inside that loop becomes an answer, while one from
 * skipStep passes on to the caller.
 */
#include "tutorial/SequenceStep.h"

#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "tutorial/TutorialManager.h"

namespace plyfold {

engine::Task<bool> SequenceStep::Run(CancellationSource cancellation) {
    if (skipStep) {
        std::shared_ptr<Step> copy = skipStep->Clone();
        bool skipped = false;
        try {
            skipped = co_await StepWaits::UntilCanceled(StepWaits::RunCopy(copy, cancellation), WaitToken(cancellation));
        } catch (...) {
            // The clone is disposed of on this way out as well, since the rethrow bypasses the
            // call below.
            copy->Dispose();
            throw;
        }
        copy->Dispose();
        if (skipped) co_return true;
    }
    co_return co_await SkipByUnlockConditionStep::Run(cancellation);
}

engine::Task<bool> SequenceStep::RunTask(CancellationSource cancellation) { return StepTask(std::move(cancellation)); }

engine::Task<bool> SequenceStep::StepTask(CancellationSource cancellation) {
    const engine::CancellationToken token = WaitToken(cancellation);
    try {
        for (size_t i = 0; i < Steps.size(); ++i) {
            co_await StepWaits::GameTime(beforeStepDelay, token);
            // Taken after the delay, so the seconds logged below leave it out.
            const double started = engine::Time::time();
            const std::shared_ptr<Step> entry = Steps[i];
            // Set before the empty check, so the index also points at an entry that turns out to
            // be empty.
            runningStepIdx = static_cast<int32_t>(i);
            if (!entry) throw engine::InvalidOperationException(name + ": entry " + std::to_string(i + 1) + " is empty");
            std::shared_ptr<Step> copy = entry->Clone();
            // Keeps a sub-step from starting once the tutorial is cancelled.
            token.ThrowIfCancellationRequested();
            engine::Task<bool> running = StepWaits::RunCopy(copy, cancellation);
            engine::Log::Debug("Tutorial " + name + " StepTask run: " + entry->name);
            bool answer = false;
            try {
                answer = co_await StepWaits::UntilCanceled(running, token);
            } catch (...) {
                copy->Dispose();
                throw;
            }
            copy->Dispose();
            // Catches a sub-step that returned normally although the source was cancelled
            // meanwhile; a wait that threw has gone to the outer handler. The log counts from 1,
            // so index 2 is reported as 3.
            if (cancellation && cancellation->IsCancellationRequested()) {
                TutorialManager::LogStepFaulted(name, static_cast<int>(i + 1), entry->name,
                                                StepWaits::WholeSecondsSince(started), entry->logEvent());
                break;
            }
            if (entry->cancelTutorialIfFail && !answer) {
                // The source came from the caller, so this reaches beyond the sequence to the
                // tutorial around it.
                if (cancellation) cancellation->Cancel();
                break;
            }
            co_await StepWaits::GameTime(afterStepDelay, token);
        }
    } catch (...) {
        // A sub-step that failed or was cancelled, an empty entry or a cancelled wait: the
        // sequence answers what it had reached.
        co_return allStepCompleted;
    }
    allStepCompleted = true;
    co_return true;
}

}  // namespace plyfold
