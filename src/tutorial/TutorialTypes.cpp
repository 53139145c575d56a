#include "tutorial/TutorialTypes.h"

#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/json/TypeRegistry.h"
#include "tutorial/CompleteTutorialStep.h"
#include "tutorial/ConditionStep.h"
#include "tutorial/DelayStep.h"
#include "tutorial/ParallelStep.h"
#include "tutorial/RunTutorialStep.h"
#include "tutorial/SequenceStep.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/WaitStep.h"
#include "tutorial/WaitUntilStep.h"

#include <mutex>

namespace plyfold {

void TutorialTypes::Register() {
    static std::once_flag once;
    std::call_once(once, [] {
        engine::AssetObjectTypes::Global().Register<Tutorial>("Tutorial");
        auto& steps = engine::json::TypeRegistry::Global();
        steps.Register<Step, RecordedStep>("RecordedStep");
        steps.Register<Step, UnlockConditionStep>("UnlockConditionStep");
        steps.Register<Step, SkipByUnlockConditionStep>("SkipByUnlockConditionStep");
        steps.Register<Step, ConditionStep>("ConditionStep");
        steps.Register<Step, WaitUntilStep>("WaitUntilStep");
        steps.Register<Step, SequenceStep>("SequenceStep");
        steps.Register<Step, ParallelStep>("ParallelStep");
        steps.Register<Step, RunTutorialStep>("RunTutorialStep");
        steps.Register<Step, CompleteTutorialStep>("CompleteTutorialStep");
        steps.Register<Step, DelayStep>("DelayStep");
        steps.Register<Step, WaitStep>("WaitStep");
        engine::ComponentTypes::Register<TutorialManager>("plyfold.TutorialManager");
        engine::ComponentTypes::Register<TutorialFingerPanel>("plyfold.TutorialFingerPanel");
    });
}

}  // namespace plyfold
