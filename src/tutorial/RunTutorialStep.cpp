/*
 * Runs a copy of another tutorial to its end inside this step. While it runs, nested_ lets
 * StopNested reach it from the outer token or from Dispose.
 */
#include "tutorial/RunTutorialStep.h"

#include "engine/core/Log.h"
#include "tutorial/Tutorial.h"

namespace plyfold {

engine::Task<bool> RunTutorialStep::RunTask(CancellationSource cancellation) {
    if (!tutorial) {
        engine::Log::Error("RunTutorialStep:tutorial");
        co_return false;
    }
    // A copy: run state never stays behind in the authored asset for a later run.
    nested_ = tutorial->Copy();
    // This second owner keeps the copy alive across the await, whatever happens to nested_.
    const std::shared_ptr<Tutorial> nested = nested_;
    engine::Task<bool> run = nested->Run();
    engine::CancellationTokenRegistration stopWithOuter = WaitToken(cancellation).Register([this] { StopNested(); });
    try {
        co_await run;
    } catch (...) {
        engine::LogCaughtException(std::current_exception(), "RunTutorialStep");
    }
    nested->Dispose();
    if (nested_ == nested) nested_.reset();
    co_return true;
}

void RunTutorialStep::StopNested() {
    if (!nested_) return;
    // Cleared before Cancel, so that the cancelled run does not start over.
    nested_->RestartOnCancel = false;
    nested_->Cancel();
}

void RunTutorialStep::Dispose() {
    StopNested();
    SkipByUnlockConditionStep::Dispose();
}

}  // namespace plyfold
