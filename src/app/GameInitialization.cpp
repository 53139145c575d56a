/*
 * Brings up the main scene's managers one per frame, as a coroutine launched from Start. Steps
 * lists the work as named actions, RunSequence walks the list and passes each to InitializeStep,
 * and some entries publish a progress value once they are done. The position in the list is the
 * step's identity: the test observer receives it, and ReportFailure turns it back into a name. An
 * exception stops the sequence at that step, so later managers are not initialised. The store is
 * the exception to the order, as StartStore runs on beside the remaining work.
 */
#include "app/GameInitialization.h"

#include "animals/PlyfoldAnimalController.h"
#include "animals/PlyfoldAnimalManager.h"
#include "app/GlobalVar.h"
#include "app/TestGameController.h"
#include "data/GameSaveManager.h"
#include "economy/AchievementManager.h"
#include "economy/CraftingManager.h"
#include "economy/EventMissionManager.h"
#include "economy/GameTimeManager.h"
#include "economy/IAPManager.h"
#include "economy/PlyfoldWorld.h"
#include "economy/OfflineRewardManager.h"
#include "economy/PowerupRewardManager.h"
#include "economy/QuestManager.h"
#include "economy/ResearchManager.h"
#include "engine/core/Exception.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/tasks/TaskScheduler.h"
#include "foundation/ProfilerUtil.h"
#include "modes/DecorationController.h"
#include "screens/GameViewController.h"
#include "screens/MainViewController.h"
#include "screens/PopupViewController.h"
#include "services/AttributionManager.h"
#include "services/RewardedAdManager.h"
#include "services/SorrelUtils.h"
#include "tutorial/TutorialManager.h"
#include "ui/ViewManager.h"
#include "world/MaterialBoxManager.h"
#include "world/PlyfoldBoxManager.h"
#include "world/PlyfoldCollectableManager.h"
#include "world/PlyfoldHabitatController.h"
#include "world/PlyfoldHabitatManager.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/SimulationController.h"

#include <cstdio>

namespace plyfold {
namespace {

// One observer for the whole process, empty until a test sets it; passing an empty function turns
// it off again.
GameInitialization::StepObserver& Observer() {
    static GameInitialization::StepObserver observer;
    return observer;
}

// Runs the action on the named manager's instance (made when absent); nothing while the scene
// goes away, when no instance can be made.
template <class T, class F>
std::function<void()> On(F action) {
    // The instance is asked for when the step runs, not when the list is built, so building the
    // list creates no manager.
    return [action] {
        if (T* manager = T::Instance()) action(*manager);
    };
}

std::string ProgressText(float value) {
    char text[32];
    // The %g form keeps the log short: 0.1 is written as "0.1", where std::to_string would give
    // "0.100000".
    std::snprintf(text, sizeof text, "%g", static_cast<double>(value));
    return text;
}

}  // namespace

void GameInitialization::SetStepObserverForTests(StepObserver observer) {
    Observer() = std::move(observer);
}

// The order of the entries is the order of initialisation, so a manager that needs another must
// come after it. An entry without a progress value leaves the last one standing: step 2 sets 0.1,
// steps 3 to 5 keep it, and step 6 sets 0.2. The list is built anew on each call and holds no
// state.
std::vector<GameInitialization::Step> GameInitialization::Steps() {
    return {
        {"GameSaveManager.InitializeSave", [] { GameSaveManager::Instance().InitializeSave(); },
         std::nullopt},
        {"GameTimeManager.Initialize", On<GameTimeManager>([](auto& m) { m.Initialize(); }), std::nullopt},
        {"OfflineRewardManager.Initialize", On<OfflineRewardManager>([](auto& m) { m.Initialize(); }), 0.1f},
        {"PlyfoldHabitatManager.Initialize", On<PlyfoldHabitatManager>([](auto& m) { m.Initialize(); }),
         std::nullopt},
        {"PlyfoldAnimalManager.Initialize", On<PlyfoldAnimalManager>([](auto& m) { m.Initialize(); }),
         std::nullopt},
        {"MaterialBoxManager.Initialize", On<MaterialBoxManager>([](auto& m) { m.Initialize(); }),
         std::nullopt},
        {"CraftingManager.Initialize", On<CraftingManager>([](auto& m) { m.Initialize(); }), 0.2f},
        {"SimulationController.Initialize", On<SimulationController>([](auto& m) { m.Initialize(); }),
         std::nullopt},
        {"QuestManager.Initialize", On<QuestManager>([](auto& m) { m.Initialize(); }), std::nullopt},
        {"EventMissionManager.Initialize", On<EventMissionManager>([](auto& m) { m.Initialize(); }), 0.3f},
        {"AchievementManager.Initialize", On<AchievementManager>([](auto& m) { m.Initialize(); }),
         std::nullopt},
        {"ResearchManager.Initialize", On<ResearchManager>([](auto& m) { m.Initialize(); }), std::nullopt},
        {"PlyfoldCollectableManager.Initialize",
         On<PlyfoldCollectableManager>([](auto& m) { m.Initialize(); }), std::nullopt},
        {"GameTimeManager.HandleOfflineTimeElapsed",
         [] {
             // The power-up timers must hear the cold start's absence whichever feature would
             // otherwise have created their manager first.
             PowerupRewardManager::Instance();
             if (auto* time = GameTimeManager::Instance()) time->HandleOfflineTimeElapsed();
         },
         0.4f},
        {"PlyfoldBoxManager.Initialize", On<PlyfoldBoxManager>([](auto& m) { m.Initialize(); }),
         std::nullopt},
        {"PlyfoldHabitatController.Initialize", On<PlyfoldHabitatController>([](auto& m) { m.Initialize(); }),
         0.6f},
        {"PlyfoldAnimalController.Initialize", On<PlyfoldAnimalController>([](auto& m) { m.Initialize(); }),
         0.8f},
        {"PlyfoldPowerupRewardVisualController.Initialize",
         On<PlyfoldPowerupRewardVisualController>([](auto& m) { m.Initialize(); }), std::nullopt},
        {"DecorationController.Initialiaze", On<DecorationController>([](auto& m) { m.Initialiaze(); }),
         std::nullopt},
        {"TutorialManager.Initialize", On<TutorialManager>([](auto& m) { m.Initialize(); }), std::nullopt},
        {"IAPManager.Initialize",
         [] {
             // The desktop store reports ready at once; a store that never does still gets the
             // saved buffs applied after the bounded wait.
             StartStore(
                 [] {
                     if (auto* store = IAPManager::Instance()) store->Initialize();
                 },
                 [] { return !IAPManager::Exists() || IAPManager::Instance()->IsInitialized(); },
                 [] {
                     // No other entry of this list initialises PlyfoldWorld, so it happens when
                     // the wait for the store ends, which can be after the sequence has reached
                     // progress 1.
                     if (auto* world = PlyfoldWorld::Instance()) world->Initialize();
                 })
                 .Forget();
         },
         0.9f},
    };
}

// Calls applyBuffs once, whether the store became ready or the wait ran out. The readiness check
// passed in by Steps treats an absent IAPManager as ready, which ends the wait when the scene goes
// away and avoids asking for an instance then.
engine::Task<void> GameInitialization::StartStore(std::function<void()> initializeStore,
                                                  std::function<bool()> storeReady,
                                                  std::function<void()> applyBuffs, double maxWaitSeconds) {
    initializeStore();
    double start = engine::Time::realtimeSinceStartup();
    while (!storeReady()) {
        // Measured in real time and tested before each frame wait, so a limit of 0 gives up at
        // once if the store is not ready.
        if (engine::Time::realtimeSinceStartup() - start >= maxWaitSeconds) {
            engine::Log::Warning(
                "[GameInitialization] The store did not report ready in time; the saved buffs are applied "
                "without it.");
            break;
        }
        co_await engine::NextFrame();
    }
    applyBuffs();
}

// Runs the action to its end within one profiler sample and then gives up the frame, so the 21
// steps spread over at least 21 frames. After the wait no member is touched, because the component
// may be gone by then.
engine::Task<void> GameInitialization::InitializeStep(std::function<void()> action) {
    ProfilerUtil::ProfilerBeginSample("GameInitialization " + std::to_string(idx));
    ++idx;
    try {
        action();
    } catch (...) {
        // The sample has to be closed on this path too, or the begin and end calls would no longer
        // pair up. The exception goes on to RunSequence, which knows the step.
        ProfilerUtil::ProfilerEndSample();
        throw;
    }
    ProfilerUtil::ProfilerEndSample();
    co_await engine::NextFrame();
}

void GameInitialization::Start() {
    RunSequence().Forget();
}

void GameInitialization::SetProgress(float value) {
    progress.SetValue(value);
    engine::Log::Info("[GameInitialization] progress " + ProgressText(value));
}

engine::Task<void> GameInitialization::RunSequence() {
    engine::Ref<GameInitialization> self(this);
    // The index of the running step, or -1 outside the list, so that ReportFailure can tell the
    // two apart.
    int current = -1;
    try {
        if (auto* ads = RewardedAdManager::Instance())
            for (const std::string* placement :
                 {&GlobalVar::AdPlacementId::ExplorationBonus, &GlobalVar::AdPlacementId::ExplorationSpeedUp,
                  &GlobalVar::AdPlacementId::FreeGacha, &GlobalVar::AdPlacementId::Offline,
                  &GlobalVar::AdPlacementId::PaperCraneBonus, &GlobalVar::AdPlacementId::SeaMonsterBonus})
                ads->PreloadAd(*placement);
        SetProgress(0);
        auto steps = Steps();
        for (size_t i = 0; i < steps.size(); ++i) {
            current = static_cast<int>(i);
            auto& step = steps[i];
            // Read again for each step, so an observer set midway is heard from the next step on.
            auto observer = Observer();
            // Holding the step by reference is sound because the list lives in this coroutine's
            // frame until the awaited step has finished. The observer is called inside the action,
            // so an exception it throws is reported as a failure of that step.
            std::function<void()> action = [observer, &step, current] {
                if (observer) observer(current);
                step.action();
            };
            co_await InitializeStep(action);
            // The main scene may have been unloaded meanwhile; its managers are gone with it.
            if (!self) co_return;
            if (step.progressAfter) SetProgress(*step.progressAfter);
        }
        // Back to -1, so that a failure below is not blamed on the last step.
        current = -1;
        if (auto* views = ViewManager::Instance()) {
            views->GetGameViewController();
            views->GetMainViewController();
        }
        if (auto* finisher = TestGameController::Instance()) finisher->Initialize();
        if (auto* attribution = AttributionManager::Instance()) attribution->Initialize();
        // The desktop has no platform game service: its player is never signed in, and the
        // sign-in answers at once.
        engine::Log::Info("GameCenter Authenticated");
        // Reached only when nothing threw. After a failure the progress stays where it was: if
        // step 10 throws, it remains at the 0.3 set by step 9.
        SetProgress(1);
    } catch (...) {
        if (self) self->ReportFailure(std::current_exception(), current);
    }
}

// The name comes from a fresh Steps() list, which matches because the order is fixed. An index of
// 4 gives "step 4 (PlyfoldAnimalManager.Initialize)" in the log and "4" in the event; -1 gives
// "the last part" and "-".
void GameInitialization::ReportFailure(const std::exception_ptr& error, int step) {
    auto text = engine::DescribeException(error);
    std::string where =
        step >= 0 ? "step " + std::to_string(step) + " (" + Steps()[static_cast<size_t>(step)].name + ")"
                  : std::string("the last part");
    engine::Log::Error("[GameInitialization] The main scene could not start: " + where +
                       " failed: " + text.message + " " + text.stackTrace);
    SorrelUtils::LogEvent(
        "Main scene initialization error",
        AnalyticsParameters{{"step", step >= 0 ? std::to_string(step) : "-"}, {"msg", text.message}});
    // Shows the error's own text and does not wait for the popup to close; without a view manager
    // or popup layer, the log and the event are the whole report.
    if (auto* views = ViewManager::Instance())
        if (auto* popup = views->GetPopupViewController())
            popup->ShowMsgPopupAsync(PopupViewController::MsgPopupType::Caution, text.message, true).Forget();
}

}  // namespace plyfold
