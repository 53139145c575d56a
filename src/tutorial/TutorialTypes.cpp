/*
 * Fills the engine's lookup tables for asset objects, JSON types and scene components, so that
 * content files can name tutorial classes by string. Each step kind is entered with Step as its
 * base, which lets a list of steps hold a mix of them. The work runs once per process however
 * often Register is called, and it has to happen before tutorial content is read, because a name
 * that has not been entered cannot be matched to a class.
 */
#include "tutorial/TutorialTypes.h"

#include "engine/assets/AssetObjectTypes.h"
#include "engine/assets/ComponentTypes.h"
#include "engine/json/TypeRegistry.h"
#include "tutorial/ActivateSceneObjectStep.h"
#include "tutorial/BlockUserControlStep.h"
#include "tutorial/ButtonStep.h"
#include "tutorial/CameraControlStep.h"
#include "tutorial/CameraLookAtSceneObjectStep.h"
#include "tutorial/CheckCurrencyStep.h"
#include "tutorial/CheckExplorationStep.h"
#include "tutorial/CheckIslandCostAffordableStep.h"
#include "tutorial/CheckPlyfoldCostAffordableStep.h"
#include "tutorial/ClickButtonStep.h"
#include "tutorial/CollectPowerupRewardStep.h"
#include "tutorial/CompleteTutorialStep.h"
#include "tutorial/ConditionStep.h"
#include "tutorial/CreatePowerupRewardStep.h"
#include "tutorial/DelayStep.h"
#include "tutorial/DialogPopupPanel.h"
#include "tutorial/DialogStep.h"
#include "tutorial/FingerPanelDestoryCloneStep.h"
#include "tutorial/FollowHeartEntityStep.h"
#include "tutorial/GenerateTutorialHeartStep.h"
#include "tutorial/GraphicSwitchStep.h"
#include "tutorial/GuideToViewPanelStep.h"
#include "tutorial/HabitatCameraControlStep.h"
#include "tutorial/HijackButtonStep.h"
#include "tutorial/ParallelStep.h"
#include "tutorial/PlyfoldDragPitchYawStep.h"
#include "tutorial/PlyfoldOpeningStep.h"
#include "tutorial/PowerupCameraControlStep.h"
#include "tutorial/RunTutorialStep.h"
#include "tutorial/SendRewardStep.h"
#include "tutorial/SequenceStep.h"
#include "tutorial/ShowFingerStep.h"
#include "tutorial/SpawnAnimalStep.h"
#include "tutorial/TableViewClickButtonStep.h"
#include "tutorial/TipsPopupPanel.h"
#include "tutorial/TipsPopupStep.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialManager.h"
#include "tutorial/TutorialPanelStep.h"
#include "tutorial/ViewPanelSwitchStep.h"
#include "tutorial/WaitCoinGenStep.h"
#include "tutorial/WaitHeartGenStep.h"
#include "tutorial/WaitPowerupRewardCellStep.h"
#include "tutorial/WaitPowerupRewardStep.h"
#include "tutorial/WaitSceneObjectActiveStep.h"
#include "tutorial/WaitStep.h"
#include "tutorial/WaitUntilStep.h"
#include "tutorial/WaitViewPanelStep.h"
#include "tutorial/WaitViewStep.h"

#include <mutex>

namespace plyfold {

// A new step kind needs its header included above and a line of its own here; deriving from a step
// that is already registered is not enough, because each call names one concrete class.
void TutorialTypes::Register() {
    static std::once_flag once;
    // Concurrent callers block until the first one has finished, so nobody returns from Register
    // to half-filled tables. If the lambda throws, the flag stays unset and the next call starts
    // again from the first entry.
    std::call_once(once, [] {
        // The strings here and below are part of the data format. Renaming a class leaves existing
        // content readable as long as its string stays the same; changing the string breaks
        // content that uses it.
        engine::AssetObjectTypes::Global().Register<Tutorial>("Tutorial");
        auto& steps = engine::json::TypeRegistry::Global();
        steps.Register<Step, RecordedStep>("RecordedStep");
        // This kind is usable by itself as well as being a base: it answers whether its condition
        // holds, or waits for it with subscribeProgress.
        steps.Register<Step, UnlockConditionStep>("UnlockConditionStep");
        steps.Register<Step, SkipByUnlockConditionStep>("SkipByUnlockConditionStep");
        steps.Register<Step, ConditionStep>("ConditionStep");
        // Used directly, this kind has a predicate that is always true, so it does not hold the
        // tutorial up; WaitSceneObjectActiveStep overrides the predicate with a real test.
        steps.Register<Step, WaitUntilStep>("WaitUntilStep");
        steps.Register<Step, SequenceStep>("SequenceStep");
        steps.Register<Step, ParallelStep>("ParallelStep");
        steps.Register<Step, RunTutorialStep>("RunTutorialStep");
        steps.Register<Step, CompleteTutorialStep>("CompleteTutorialStep");
        steps.Register<Step, DelayStep>("DelayStep");
        // Counts game time, unlike the start and finish delays of the steps, which go through
        // StepWaits::Realtime.
        steps.Register<Step, WaitStep>("WaitStep");
        steps.Register<Step, ActivateSceneObjectStep>("ActivateSceneObjectStep");
        steps.Register<Step, WaitSceneObjectActiveStep>("WaitSceneObjectActiveStep");
        steps.Register<Step, CameraControlStep>("CameraControlStep");
        steps.Register<Step, CameraLookAtSceneObjectStep>("CameraLookAtSceneObjectStep");
        steps.Register<Step, PowerupCameraControlStep>("PowerupCameraControlStep");
        steps.Register<Step, HabitatCameraControlStep>("HabitatCameraControlStep");
        steps.Register<Step, PlyfoldOpeningStep>("PlyfoldOpeningStep");
        steps.Register<Step, FollowHeartEntityStep>("FollowHeartEntityStep");
        steps.Register<Step, PlyfoldDragPitchYawStep>("PlyfoldDragPitchYawStep");
        steps.Register<Step, CheckCurrencyStep>("CheckCurrencyStep");
        steps.Register<Step, CheckIslandCostAffordableStep>("CheckIslandCostAffordableStep");
        steps.Register<Step, CheckPlyfoldCostAffordableStep>("CheckPlyfoldCostAffordableStep");
        steps.Register<Step, CheckExplorationStep>("CheckExplorationStep");
        steps.Register<Step, SendRewardStep>("SendRewardStep");
        steps.Register<Step, SpawnAnimalStep>("SpawnAnimalStep");
        steps.Register<Step, GenerateTutorialHeartStep>("GenerateTutorialHeartStep");
        steps.Register<Step, CreatePowerupRewardStep>("CreatePowerupRewardStep");
        steps.Register<Step, CollectPowerupRewardStep>("CollectPowerupRewardStep");
        // The coin wait needs a habitatId in its data and fails when that is empty; the heart wait
        // below takes no id, since it uses the one generator held by the animal controller.
        steps.Register<Step, WaitCoinGenStep>("WaitCoinGenStep");
        steps.Register<Step, WaitHeartGenStep>("WaitHeartGenStep");
        // Easily confused with the next entry: this one waits for the pickup to be in the world,
        // the next for the power-up's timer to be ready. Both are keyed by powerupRewardId.
        steps.Register<Step, WaitPowerupRewardCellStep>("WaitPowerupRewardCellStep");
        steps.Register<Step, WaitPowerupRewardStep>("WaitPowerupRewardStep");
        steps.Register<Step, ShowFingerStep>("ShowFingerStep");
        // The spelling "Destory" is the same in the class, its header and this string. Content has
        // to use it too, so correcting it here alone would stop that content from loading.
        steps.Register<Step, FingerPanelDestoryCloneStep>("FingerPanelDestoryCloneStep");
        steps.Register<Step, BlockUserControlStep>("BlockUserControlStep");
        steps.Register<Step, ButtonStep>("ButtonStep");
        steps.Register<Step, ClickButtonStep>("ClickButtonStep");
        steps.Register<Step, TableViewClickButtonStep>("TableViewClickButtonStep");
        steps.Register<Step, HijackButtonStep>("HijackButtonStep");
        steps.Register<Step, GuideToViewPanelStep>("GuideToViewPanelStep");
        steps.Register<Step, WaitViewPanelStep>("WaitViewPanelStep");
        steps.Register<Step, WaitViewStep>("WaitViewStep");
        steps.Register<Step, ViewPanelSwitchStep>("ViewPanelSwitchStep");
        steps.Register<Step, GraphicSwitchStep>("GraphicSwitchStep");
        // Works on pages of the tutorial layer by index (0 finger, 1 tips, 2 dialog), whereas
        // ViewPanelSwitchStep above finds a page by its scene path.
        steps.Register<Step, TutorialPanelStep>("TutorialPanelStep");
        steps.Register<Step, DialogStep>("DialogStep");
        steps.Register<Step, TipsPopupStep>("TipsPopupStep");
        // Component names carry the "plyfold." prefix, unlike the asset and step names above, and
        // scene files must spell it out.
        engine::ComponentTypes::Register<TutorialManager>("plyfold.TutorialManager");
        engine::ComponentTypes::Register<TutorialFingerPanel>("plyfold.TutorialFingerPanel");
        engine::ComponentTypes::Register<DialogPopupPanel>("plyfold.DialogPopupPanel");
        engine::ComponentTypes::Register<TipsPopupPanel>("plyfold.TipsPopupPanel");
    });
}

}  // namespace plyfold
