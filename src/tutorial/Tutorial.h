#pragma once

#include "engine/assets/AssetObject.h"
#include "engine/tasks/Task.h"
#include "tutorial/CustomUnlockConditionData.h"
#include "tutorial/StepWaits.h"
#include "tutorial/TutorialCheckpoint.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace plyfold {

class Step;

// One tutorial: a data asset (the authored steps and settings, "$type"-named step kinds inside),
// and what runs a copy of it. The manager runs a fresh copy per run. The copy runs its steps one
// after another while an optional cancel step and an optional skip step wait for their moment;
// whichever of the three finishes first decides, and the result is true (success) or false,
// with IsCompleted telling whether the run reached its end (normally or by skip).
class Tutorial : public engine::AssetObject, public std::enable_shared_from_this<Tutorial> {
public:
    TutorialCheckpoint checkpoint = TutorialCheckpoint::Introduction;
    // Dynamic tutorials: start at preparation when the start condition already holds.
    bool autoStart = false;
    bool checkPassCondition = true;
    // True: every pass condition must hold; false: one suffices.
    bool allConditionPass = true;
    std::vector<CustomUnlockConditionData> customPassConditions;
    bool useConditionConfig = false;
    std::string startConditionId;
    CustomUnlockConditionData customStartCondition;
    // Ask the player before a dynamic tutorial starts.
    bool confirmStart = false;
    std::vector<std::shared_ptr<Step>> steps;
    std::shared_ptr<Step> cancelStep;
    // Run the cancel step beside the steps; false: it is only a condition tested after steps that
    // ask for it.
    bool ParallelCancelStep = true;
    bool RestartOnCancel = true;
    // Its completion skips the rest of the tutorial as a success.
    std::shared_ptr<Step> skipStep;
    std::vector<std::shared_ptr<Step>> onCompletedSteps;
    // Game-time milliseconds.
    int32_t beforeTutorialDelay = 0;
    int32_t afterTutorialDelay = 0;
    int32_t beforeStepDelay = 0;
    int32_t afterStepDelay = 0;
    // The manager blocks the other views and the camera while the tutorial runs.
    bool DisableAllViewRaycaster = true;

    // Run state of a copy.
    int32_t RunningStepIdx = -1;
    bool IsCompleted = false;
    bool AllStepCompleted = false;
    CancellationSource cancelTokenSource;

    Tutorial() = default;
    Tutorial(const Tutorial&) = default;
    Tutorial& operator=(const Tutorial&) = default;

    std::string AssetTypeName() const override { return "Tutorial"; }

    // A fresh copy to run, named after the asset with "(Clone)".
    std::shared_ptr<Tutorial> Copy() const;

    engine::Task<bool> Run();
    // The step at RunningStepIdx, or none.
    std::shared_ptr<Step> RunningStep() const;
    void SetSteps(const std::vector<std::shared_ptr<Step>>& list) { steps = list; }
    void SetCancelStep(std::shared_ptr<Step> step) { cancelStep = std::move(step); }

    // Whether the tutorial may be passed without running: its pass conditions hold.
    bool ShouldPass() const;
    // The cancel step as a condition after a step (only when it does not run in parallel).
    bool ShouldCancel() const;
    // Whether the start condition of a dynamic tutorial can be used at all.
    bool CheckValidStartCondition() const;
    void Cancel();
    // Ends the copy: its step loop sends no more step events.
    void Dispose() { disposed_ = true; }
    bool disposed() const { return disposed_; }

    template <class V>
    void Fields(V& v) {
        AssetObject::Fields(v);
        v.Field("checkpoint", checkpoint);
        v.Field("autoStart", autoStart);
        v.Field("checkPassCondition", checkPassCondition);
        v.Field("allConditionPass", allConditionPass);
        v.Field("customPassConditions", customPassConditions);
        v.Field("useConditionConfig", useConditionConfig);
        v.Field("startConditionId", startConditionId);
        v.Field("customStartCondition", customStartCondition);
        v.Field("confirmStart", confirmStart);
        v.Field("steps", steps);
        v.Field("cancelStep", cancelStep);
        v.Field("ParallelCancelStep", ParallelCancelStep);
        v.Field("RestartOnCancel", RestartOnCancel);
        v.Field("skipStep", skipStep);
        v.Field("onCompletedSteps", onCompletedSteps);
        v.Field("beforeTutorialDelay", beforeTutorialDelay);
        v.Field("afterTutorialDelay", afterTutorialDelay);
        v.Field("beforeStepDelay", beforeStepDelay);
        v.Field("afterStepDelay", afterStepDelay);
        v.Field("DisableAllViewRaycaster", DisableAllViewRaycaster);
    }

private:
    engine::Task<void> StepTask(CancellationSource attempt);
    engine::Task<void> CancelTask(CancellationSource attempt);
    engine::Task<void> SkipTask(CancellationSource attempt);
    engine::Task<void> OnCompletedTask();
    // One step of the completion or race members: copy, run, dispose.
    static engine::Task<bool> RunOnce(std::shared_ptr<Step> copy, CancellationSource cancellation);
    // Ends the cancel and skip step copies of the attempt that are still waiting.
    void EndRace();
    bool IsCurrent(const CancellationSource& attempt) const { return attempt == cancelTokenSource; }

    bool disposed_ = false;
    std::vector<std::shared_ptr<Step>> raceMembers_;
    std::shared_ptr<bool> raceOver_ = std::make_shared<bool>(false);
};

}  // namespace plyfold
