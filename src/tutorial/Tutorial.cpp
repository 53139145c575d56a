/*
 * Runs a tutorial copy as a series of attempts. Each attempt has its own cancellation source and
 * races the step loop against the optional cancel and skip steps; EndRace then disposes the
 * members that were put in the race list. Completion steps follow, and a cancelled attempt either
 * ends the run or starts a new one. Steps are cloned from their assets before they run. The rest
 * decides from condition records whether the tutorial may start, pass or be cancelled.
 */
#include "tutorial/Tutorial.h"

#include "data/config/GameConfigManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Time.h"
#include "engine/text/Format.h"
#include "tutorial/ConditionStep.h"
#include "tutorial/Step.h"
#include "tutorial/TutorialManager.h"

namespace plyfold {

std::shared_ptr<Tutorial> Tutorial::Copy() const {
    // The member-wise copy shares the original's cancellation source and race flag, so both are
    // replaced below; otherwise cancelling or ending the race of one would reach the other.
    auto copy = std::make_shared<Tutorial>(*this);
    copy->set_name(name() + "(Clone)");
    copy->RunningStepIdx = -1;
    copy->IsCompleted = false;
    copy->AllStepCompleted = false;
    copy->cancelTokenSource.reset();
    copy->disposed_ = false;
    copy->raceMembers_.clear();
    copy->raceOver_ = std::make_shared<bool>(false);
    return copy;
}

// Gives the authored entry, not the clone that is running; null before the first step, when the
// index is -1.
std::shared_ptr<Step> Tutorial::RunningStep() const {
    if (RunningStepIdx < 0 || static_cast<size_t>(RunningStepIdx) >= steps.size()) return nullptr;
    return steps[static_cast<size_t>(RunningStepIdx)];
}

engine::Task<bool> Tutorial::Run() {
    // Holds the tutorial alive across the waits, even if its owner lets go of it meanwhile. The
    // other coroutines here do the same.
    const std::shared_ptr<Tutorial> self = shared_from_this();
    while (true) {
        // Each attempt starts afresh, so that what a cancelled attempt reached never counts for a
        // later one. The source is made before the first wait, so that a cancel during the
        // before-delay stops this attempt too.
        IsCompleted = false;
        AllStepCompleted = false;
        RunningStepIdx = -1;
        const CancellationSource attempt = std::make_shared<engine::CancellationTokenSource>();
        cancelTokenSource = attempt;
        raceOver_ = std::make_shared<bool>(false);
        const engine::CancellationToken token = attempt->Token();
        bool raced = false;
        engine::Task<void> skip;
        try {
            co_await StepWaits::GameTime(beforeTutorialDelay, token);
            std::vector<engine::Task<void>> race;
            if (ParallelCancelStep && cancelStep) {
                race.push_back(CancelTask(attempt));
                // The cancel step ended at once: the tutorial is cancelled before it began.
                if (attempt->IsCancellationRequested()) {
                    // This exit passes by both the completion steps and RestartOnCancel.
                    EndRace();
                    co_return false;
                }
            }
            if (skipStep) {
                skip = SkipTask(attempt);
                race.push_back(skip);
            }
            race.push_back(StepTask(attempt));
            raced = true;
            // A cancel ends the wait even when no member of the race notices it.
            co_await StepWaits::UntilCanceled(engine::WhenAny(race), token);
        } catch (const engine::OperationCanceledException&) {
        }
        // The cancel or skip step that lost stops waiting.
        EndRace();
        // Reached when the wait before the race ended with a cancellation that did not come from
        // this attempt's source.
        if (!raced && !attempt->IsCancellationRequested()) co_return false;
        // Completion steps run after a cancelled attempt too, and so once more for each restart.
        // The cancellation test comes after them, so a cancel that arrives while they run still
        // counts.
        if (!onCompletedSteps.empty()) co_await OnCompletedTask();
        if (attempt->IsCancellationRequested()) {
            if (!RestartOnCancel) co_return false;
            TutorialManager::Log("Tutorial " + name() + " : Restart " + "cancel");
            continue;
        }
        if (skipStep && skip.IsCompleted()) {
            attempt->Cancel();  // the steps still running see it and stop
            IsCompleted = true;
            co_return true;
        }
        try {
            co_await StepWaits::GameTime(afterTutorialDelay, token);
        } catch (const engine::OperationCanceledException&) {
            if (!RestartOnCancel) co_return false;
            continue;
        }
        IsCompleted = true;
        // IsCompleted says that the run came to its end, the answer whether the step loop did. A
        // step that threw leaves AllStepCompleted false, so the run is completed but answers
        // false.
        co_return AllStepCompleted;
    }
}

void Tutorial::EndRace() {
    *raceOver_ = true;
    // The flag must be up before the first Dispose: disposing can wake CancelTask, which would
    // otherwise take its ended copy for a real cancel and cancel an attempt that the steps had
    // won. The list is moved out first, so the loop does not walk a member that resumed code could
    // change.
    std::vector<std::shared_ptr<Step>> members = std::move(raceMembers_);
    raceMembers_.clear();
    for (auto& member : members) member->Dispose();
}

// The copy is disposed on both ways out, and an error goes on to the caller. With a null source
// the token cannot be cancelled, so the wait lasts as long as the step.
engine::Task<bool> Tutorial::RunOnce(std::shared_ptr<Step> copy, CancellationSource cancellation) {
    bool answer = false;
    try {
        answer = co_await StepWaits::UntilCanceled(StepWaits::RunCopy(copy, cancellation), StepWaits::TokenOf(cancellation));
    } catch (...) {
        copy->Dispose();
        throw;
    }
    copy->Dispose();
    co_return answer;
}

engine::Task<void> Tutorial::CancelTask(CancellationSource attempt) {
    const std::shared_ptr<Tutorial> self = shared_from_this();
    std::shared_ptr<Step> copy = cancelStep->Clone();
    raceMembers_.push_back(copy);
    // Taken before the wait, because a restart puts a new flag into raceOver_; this task has to
    // read the one of its own attempt.
    const std::shared_ptr<bool> over = raceOver_;
    // Its answer is not looked at: its completion cancels the tutorial; a copy ended because
    // the race was decided otherwise cancels nothing.
    try {
        co_await RunOnce(copy, attempt);
    } catch (...) {
    }
    // An error in the cancel step counts like an answer: if the race is still open, the attempt is
    // cancelled.
    if (!*over) attempt->Cancel();
}

engine::Task<void> Tutorial::SkipTask(CancellationSource attempt) {
    const std::shared_ptr<Tutorial> self = shared_from_this();
    std::shared_ptr<Step> copy = skipStep->Clone();
    raceMembers_.push_back(copy);
    co_await RunOnce(copy, attempt);
}

engine::Task<void> Tutorial::OnCompletedTask() {
    const std::shared_ptr<Tutorial> self = shared_from_this();
    // The loop is suspended while a step runs, so onCompletedSteps must not be changed during a
    // run.
    for (const auto& entry : onCompletedSteps) {
        if (!entry) continue;
        try {
            // The null source keeps these steps out of reach of the tutorial's cancel. They run
            // one at a time, and one that throws is logged without holding up the next.
            co_await RunOnce(entry->Clone(), nullptr);
        } catch (...) {
            engine::LogCaughtException(std::current_exception(), "tutorial completion step");
        }
    }
}

engine::Task<void> Tutorial::StepTask(CancellationSource attempt) {
    const std::shared_ptr<Tutorial> self = shared_from_this();
    const engine::CancellationToken token = attempt->Token();
    const std::string tutorialName = name();
    try {
        for (size_t i = 0; i < steps.size(); ++i) {
            co_await StepWaits::GameTime(beforeStepDelay, token);
            // Read after the before-step delay, so the reported duration leaves that out but
            // includes the step's own delays: a step that takes 2.7 s is reported as 2.
            const double started = engine::Time::time();
            const std::shared_ptr<Step> entry = steps[i];
            if (!entry) continue;  // still costs its before-step wait and its position
            const int order = static_cast<int>(i + 1);
            const std::string label = entry->GetStepName();
            const bool logEvent = entry->logEvent();
            TutorialManager::LogStepStart(tutorialName, order, label, logEvent);
            if (IsCurrent(attempt)) RunningStepIdx = static_cast<int32_t>(i);
            std::shared_ptr<Step> copy = entry->Clone();
            if (attempt->IsCancellationRequested()) co_return;
            engine::Task<bool> running = StepWaits::RunCopy(copy, attempt);
            TutorialManager::Log(engine::Format("Tutorial {0} : <color=magenta>StepTask {1}/{2}</color> {3}", tutorialName,
                                                order, static_cast<int>(steps.size()), copy->name));
            bool answer = false;
            try {
                // A step that ignores the token is given up here on a cancel, so it cannot hold
                // the loop.
                answer = co_await StepWaits::UntilCanceled(running, token);
            } catch (...) {
                copy->Dispose();
                co_return;  // an error or a cancellation instead of an answer: no step event
            }
            const int64_t seconds = StepWaits::WholeSecondsSince(started);
            copy->Dispose();
            // The step answered, but the attempt was cancelled in the meantime, so it is reported
            // as cancelled whatever the answer was.
            if (attempt->IsCancellationRequested()) {
                if (!disposed_) TutorialManager::LogStepCancel(tutorialName, order, label, seconds, logEvent);
                break;
            }
            // Two separate ways to cancel: a false answer with cancelTutorialIfFail, or, whatever
            // the answer, a cancel condition that holds with checkCancalAfterPass. The condition
            // is not evaluated when the first has already decided.
            if ((entry->cancelTutorialIfFail && !answer) || (entry->checkCancalAfterPass && ShouldCancel())) {
                if (!disposed_) TutorialManager::LogStepCancel(tutorialName, order, label, seconds, logEvent);
                attempt->Cancel();
                break;
            }
            if (!disposed_) TutorialManager::LogStepComplete(tutorialName, order, label, seconds, logEvent);
            co_await StepWaits::GameTime(afterStepDelay, token);
        }
    } catch (...) {
        co_return;  // a cancelled delay ends the loop as an error would
    }
    AllStepCompleted = true;
}

// For one unmet and one met record, the any mode gives true and the all mode false. With no
// records at all, the any mode gives false and the all mode true.
bool Tutorial::ShouldPass() const {
    if (!checkPassCondition) return false;
    auto holds = [](const CustomUnlockConditionData& record) {
        if (record.useConfig) return TutorialManager::CheckUnlockCondition(true, record.targetId, record);
        return TutorialManager::CheckUnlockCondition(false, std::string(), record);
    };
    if (!allConditionPass) {
        for (const auto& record : customPassConditions) {
            if (!record.useConfig && record.targetId.empty()) continue;
            if (holds(record)) return true;
        }
        return false;
    }
    for (const auto& record : customPassConditions)
        if (!holds(record)) return false;  // an ad-hoc record without a target id fails here
    return true;
}

// Covers the cancel step that is tested between steps; with ParallelCancelStep it runs in the race
// instead. Only a ConditionStep can be tested this way, other kinds never cancel here.
bool Tutorial::ShouldCancel() const {
    if (ParallelCancelStep || !cancelStep) return false;
    auto* condition = dynamic_cast<ConditionStep*>(cancelStep.get());
    if (!condition) return false;
    std::shared_ptr<Step> copy = cancelStep->Clone();
    // The cast relies on Clone returning the same kind as the asset checked above.
    const bool cancel = static_cast<ConditionStep&>(*copy).IsPass();
    copy->Dispose();
    return cancel;
}

// Tells whether a start condition is set up, not whether it is met. A configured one needs a
// loaded table that contains its id, an ad-hoc one just a target id.
bool Tutorial::CheckValidStartCondition() const {
    if (useConditionConfig) {
        const auto* table = GameConfigManager::Instance().unlockConditionConfig.GetDict();
        return table && !startConditionId.empty() && table->find(startConditionId) != nullptr;
    }
    return !customStartCondition.targetId.empty();
}

// Does nothing before the first run. It cancels the current attempt only, so with RestartOnCancel
// the run begins again.
void Tutorial::Cancel() {
    if (cancelTokenSource) cancelTokenSource->Cancel();
}

}  // namespace plyfold
