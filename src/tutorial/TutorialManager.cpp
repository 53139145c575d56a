/*
 * Loads the tutorial assets, finds out which still have to run, and runs them one after another.
 * PrepareTutorials hands the main ones to RunTutorial, which starts one and queues the others, and
 * leaves the dynamic ones waiting for their start conditions. A run works on a copy of the asset.
 * Its success goes through CompleteTutorial to the completion subject, where OnTutorialComplete
 * saves it and calls the waiting callbacks, so PrepareTutorials must have subscribed before a
 * completion is published. Hearts stay paused until EvolveHabitat01 is done, and a short log is
 * kept beside the analytics events.
 */
#include "tutorial/TutorialManager.h"

#include "camera/CameraControl.h"
#include "data/GameSaveManager.h"
#include "economy/BigIntegerWrapper.h"
#include "economy/UnlockConditionManager.h"
#include "engine/assets/Resources.h"
#include "engine/core/EnumInfo.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/json/Json.h"
#include "engine/rx/Factories.h"
#include "engine/scene/GameObject.h"
#include "foundation/ActionExtensions.h"
#include "modes/DecorationView.h"
#include "modes/DecorationViewController.h"
#include "screens/PopupViewController.h"
#include "services/SorrelUtils.h"
#include "tutorial/RecordedStep.h"
#include "tutorial/Step.h"
#include "tutorial/Tutorial.h"
#include "tutorial/TutorialFingerPanel.h"
#include "tutorial/TutorialView.h"
#include "tutorial/TutorialViewController.h"
#include "ui/GraphicSwitch.h"
#include "ui/ViewManager.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/SimulationController.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace plyfold {

// The log is static, as are the functions writing to it, so lines can be logged without a manager
// at hand.
std::deque<std::string> TutorialManager::logs_;
int TutorialManager::logSizeLimit_ = 10;
std::string TutorialManager::logTitle_;
bool TutorialManager::logToConsole_ = false;

namespace {

std::string NameOf(TutorialCheckpoint checkpoint) { return engine::Enum::GetName(checkpoint); }

std::string Lower(std::string text) {
    // The lambda takes an unsigned char because std::tolower is undefined for negative char values
    // other than EOF.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// "step" followed by the position as at least two digits: step01, step12.
std::string OrderText(int order) {
    // Large enough for any 32-bit order: 4 letters, at most 11 characters of number and the
    // terminator make 16.
    char text[24];
    std::snprintf(text, sizeof(text), "step%02d", order);
    return text;
}

}  // namespace

// The limit is static and would otherwise carry a changed value over from an earlier manager.
TutorialManager::TutorialManager() { logSizeLimit_ = 10; }

// Looked up on each call rather than kept, so it follows whatever gameSave points to at that
// moment.
TutorialDataCollection& TutorialManager::tutorialData() { return GameSaveManager::Instance().gameSave->tutorialData; }

void TutorialManager::LoadTutorialAssets() {
    if (assetsLoaded_) return;
    // Set before loading, so a second call appends nothing to the lists, even if some files failed
    // the first time.
    assetsLoaded_ = true;
    const auto load = [](const std::vector<std::string>& paths, std::vector<std::shared_ptr<Tutorial>>& into) {
        for (const std::string& path : paths) {
            std::optional<std::string> text = engine::Resources::LoadText(path);
            if (!text) {
                engine::Log::Error("[TutorialManager] No tutorial file " + path);
                continue;
            }
            // Each file has its own try, so one that cannot be parsed costs only itself and the
            // loop goes on to the next.
            try {
                auto tutorial = engine::json::Deserialize<std::shared_ptr<Tutorial>>(*text, engine::json::JsonSettings());
                // A file holding a JSON null parses without error to an empty pointer, which is
                // dropped here.
                if (tutorial) into.push_back(std::move(tutorial));
            } catch (const std::exception& e) {
                engine::Log::Error("[TutorialManager] Tutorial file " + path + " is left out: " + e.what());
            }
        }
    };
    load(tutorialAssets, tutorials);
    load(dynamicTutorialAssets, dynamicTutorials);
}

void TutorialManager::SingletonInitialize() {
    // Copies the instance setting to the static that Console reads, before loading starts.
    logToConsole_ = logToConsole;
    LoadTutorialAssets();
    tutorialLookup.clear();
    // The main list goes first, so a checkpoint claimed by both lists belongs to the main
    // tutorial.
    for (const auto* list : {&tutorials, &dynamicTutorials})
        for (const auto& tutorial : *list) {
            if (!tutorial) continue;
            // One tutorial per checkpoint: a second one is authored content gone wrong, and the
            // first keeps the checkpoint rather than the whole tutorial system failing.
            if (!tutorialLookup.emplace(tutorial->checkpoint, tutorial).second)
                engine::Log::Error("[TutorialManager] Duplicate tutorial for checkpoint " + NameOf(tutorial->checkpoint) +
                                   ": " + tutorial->name() + " is left out");
        }
}

// ---- start-up ----

void TutorialManager::Initialize() {
    // This is also true when no such tutorial is loaded, so hearts are not held back by a tutorial
    // that cannot run. The query may itself record a pass and save.
    if (IsTutorialCompletedOrPassed(TutorialCheckpoint::EvolveHabitat01)) return;
    PauseHearts(true);
    const std::string evolveFirst = NameOf(TutorialCheckpoint::EvolveHabitat01);
    auto& entities = SimulationController::Instance()->simulationEntities;
    // Covers hearts that enter the simulation after the first pause, which reached just those
    // present then. PauseHearts goes over all of them again, not the new one alone.
    disposables_.Add(entities.ObserveAdd().Subscribe([this](const auto& added) {
        if (added.key == SimulationController::HeartId && !IsTutorialCompletedOrPassed(TutorialCheckpoint::EvolveHabitat01))
            PauseHearts(true);
    }));
    // Watches the saved list rather than the completion subject: a tutorial that is merely passed
    // publishes no completion but does add its name, and must release the hearts too.
    disposables_.Add(OnAddTutorialFinishedDataAsObservable().Subscribe([this, evolveFirst](const std::string& name) {
        if (name == evolveFirst) PauseHearts(false);
    }));
}

void TutorialManager::PrepareTutorials() {
    Console("PrepareTutorials");
    tutorialQueue.clear();
    completionSubscription_.Dispose();
    // The old subscription is dropped first, so calling this again does not handle a completion
    // twice. It must be in place before the loops below, since a run that completes without a
    // subscriber would not be saved.
    completionSubscription_ =
        tutorialCompletionSubject.Subscribe([this](const TutorialCheckpoint& checkpoint) { OnTutorialComplete(checkpoint); });
    for (const auto& tutorial : tutorials) {
        if (!tutorial) continue;
        if (IsTutorialCompletedOrPassed(*tutorial)) {
            DoOnComplete(tutorial->checkpoint, [] {});
        } else {
            // The first one marks the manager running before this returns: the others queue.
            RunTutorial(tutorial->checkpoint).Forget();
        }
    }
    for (const auto& tutorial : dynamicTutorials) {
        if (!tutorial || IsTutorialCompletedOrPassed(*tutorial) || !tutorial->CheckValidStartCondition()) continue;
        ArmDynamicTutorial(tutorial);
    }
}

void TutorialManager::ArmDynamicTutorial(const std::shared_ptr<Tutorial>& tutorial) {
    const TutorialCheckpoint checkpoint = tutorial->checkpoint;
    // The condition already holds, so the tutorial starts without asking, even with confirmStart
    // set.
    if (tutorial->autoStart &&
        CheckUnlockCondition(tutorial->useConditionConfig, tutorial->startConditionId, tutorial->customStartCondition)) {
        RunTutorial(checkpoint).Forget();
        return;
    }
    const bool confirm = tutorial->confirmStart;
    // The holder is shared because the callback has to dispose a subscription that Subscribe has
    // yet to return, and disposables_ has to be able to end the same wait at teardown.
    auto waiting = std::make_shared<engine::rx::Disposable>();
    *waiting = UnlockConditionAsObservable(tutorial->useConditionConfig, tutorial->startConditionId, tutorial->customStartCondition)
                   .Where([](bool met) { return met; })
                   .First()
                   .Subscribe([this, waiting, checkpoint, confirm](bool) {
                       waiting->Dispose();
                       if (confirm) {
                           ConfirmStart(checkpoint);
                       } else {
                           RunTutorial(checkpoint).Forget();
                       }
                   });
    disposables_.Add(engine::rx::Disposable([waiting] { waiting->Dispose(); }));
}

void TutorialManager::ConfirmStart(TutorialCheckpoint checkpoint) {
    PopupViewController* popups = ViewManager::Exists() ? ViewManager::Instance()->GetPopupViewController() : nullptr;
    if (!popups) {
        // Nothing to ask the player with: the tutorial is offered again at the next start-up.
        engine::Log::Error("[TutorialManager] No popup layer to confirm " + NameOf(checkpoint));
        return;
    }
    // For Dynamic_Crane the message key is start_dynamic_crane_tutorial_message and the event is
    // start_dynamic_crane_tutorial.
    const std::string lower = Lower(NameOf(checkpoint));
    // The answer may come after the manager is gone. The event is still logged then, but nothing
    // is run or completed.
    engine::Ref<TutorialManager> self(this);
    popups->ShowConfirmationPopup(
        "start_" + lower + "_tutorial_message", "btn_ok", "btn_cancel", false,
        [self, checkpoint, lower](bool ok) {
            SorrelUtils::LogEvent("start_" + lower + "_tutorial", AnalyticsParameters{{"button", ok ? "ok" : "cancel"}});
            if (!self) return;
            // A declined tutorial counts as completed and is never offered again.
            if (ok) {
                self->RunTutorial(checkpoint).Forget();
            } else {
                self->CompleteTutorial(checkpoint);
            }
        },
        true);
}

// ---- runs ----

engine::Task<void> TutorialManager::RunTutorial(TutorialCheckpoint key) {
    std::shared_ptr<Tutorial> tutorial = GetTutorial(key);
    if (!tutorial) co_return;
    // Queueing ends this task at once, so having awaited it does not mean the tutorial has run.
    if (running_) {
        tutorialQueue.push_back(key);
        co_return;
    }
    co_await RunTutorial(std::move(tutorial));
}

// Unlike the overload by key, this one does not look at running_ and starts right away; callers
// that must not overlap a run go through the key.
engine::Task<void> TutorialManager::RunTutorial(std::shared_ptr<Tutorial> tutorial) {
    if (!tutorial) co_return;
    const engine::Ref<TutorialManager> self(this);
    const TutorialCheckpoint checkpoint = tutorial->checkpoint;
    const std::string name = NameOf(checkpoint);
    Log("Tutorial " + name + ": Start", "Tutorial : " + name);
    Log("Tutorial " + name + ": Running");
    // Set before the first await, so a request made in the meantime queues, and completion queries
    // know which tutorial is under way.
    running_ = true;
    CurrentCheckpoint = checkpoint;
    // Running changes the step index, the flags and the cancel source. On a copy, the asset stays
    // fresh for another run.
    const std::shared_ptr<Tutorial> copy = tutorial->Copy();
    RunningTutorial = copy;
    LogTutorialStart(checkpoint);
    // Read once, so the unblocking after the run matches the blocking before it even if the copy's
    // field changes in between.
    const bool blocks = copy->DisableAllViewRaycaster;
    if (blocks) BlockInput(true);
    const double started = engine::Time::time();
    bool result = false;
    try {
        result = co_await copy->Run();
    } catch (...) {
        // The clean-up below must run whatever went wrong, or the queue would stay blocked.
        engine::LogCaughtException(std::current_exception(), "tutorial run");
        result = false;
    }
    const int64_t seconds = StepWaits::WholeSecondsSince(started);
    if (blocks) BlockInput(false);
    if (!self || tearingDown_) co_return;  // the scene went while the tutorial ran
    // Both are needed: IsCompleted says the run reached its end, result that it succeeded. A
    // failed run records nothing, so the tutorial is still open at the next PrepareTutorials.
    if (copy->IsCompleted && result) {
        // Step records are cleared on success alone; after a failed run they are kept.
        for (const auto& step : copy->steps)
            if (auto* recorded = dynamic_cast<RecordedStep*>(step.get());
                recorded && recorded->clearRecordOnTutorialEnd && !recorded->recordId.empty())
                DeleteStepRecord(recorded->recordId);
        LogTutorialCompleted(checkpoint, seconds);
        // Completion callbacks run inside this call while running_ is still true. A tutorial they
        // request by key is therefore queued and gets its turn from RunNextTutorial below.
        CompleteTutorial(checkpoint);
    } else {
        LogTutorialFail(checkpoint, seconds);
    }
    LogTutorialEnd(checkpoint, seconds);
    copy->Dispose();
    // A developer run of another asset may have started meanwhile; it keeps the manager running.
    if (RunningTutorial == copy) {
        RunningTutorial.reset();
        running_ = false;
    }
    RunNextTutorial();
}

// Starts a single entry. The run it starts calls this again at its end, which is how the queue
// empties.
void TutorialManager::RunNextTutorial() {
    if (tutorialQueue.empty()) return;
    const TutorialCheckpoint next = tutorialQueue.front();
    tutorialQueue.pop_front();
    // RunTutorial queues a key only after finding its tutorial, so the lookup finds it again here.
    // The overload by pointer is used because the entry has already had its wait.
    RunTutorial(GetTutorial(next)).Forget();
}

void TutorialManager::CompleteTutorial(TutorialCheckpoint tutorialId) {
    // The listener in Initialize reacts to a name being added, and a name already recorded is not
    // added twice. Releasing the hearts here covers completing the tutorial again.
    if (tutorialId == TutorialCheckpoint::EvolveHabitat01) PauseHearts(false);
    tutorialCompletionSubject.OnNext(tutorialId);
}

void TutorialManager::OnTutorialComplete(TutorialCheckpoint checkpoint) {
    Console("On Complete.. " + NameOf(checkpoint));
    // Recorded and saved before the callbacks, so they already see the tutorial as completed and
    // whatever they do comes after the save.
    tutorialData().ReportCompleteTutorial(checkpoint);
    GameSaveManager::Instance().Save();
    auto it = tutorialCompletionCallback.find(checkpoint);
    if (it == tutorialCompletionCallback.end() || it->second.empty()) return;
    // The list is moved out first because a callback may call DoOnComplete and change the map
    // during the loop. It also means a stored callback is called once, not at each later
    // completion.
    std::vector<std::function<void()>> callbacks = std::move(it->second);
    it->second.clear();
    for (auto& callback : callbacks) ActionExtensions::SafeInvoke(callback);
}

void TutorialManager::CancelRunningTutorial() {
    if (!running_ || !RunningTutorial) return;
    // Keeps the copy alive through this call: ending the run clears RunningTutorial, possibly
    // before Cancel returns.
    const std::shared_ptr<Tutorial> running = RunningTutorial;
    // Has to be set before the cancel, or the tutorial would take it as a reason to start over.
    running->RestartOnCancel = false;
    // The screens are given back before the source is cancelled: cancelling ends the run at once,
    // and the next queued tutorial may already be showing the tutorial view when this returns.
    if (ViewManager::Exists()) {
        ViewManager* views = ViewManager::Instance();
        views->ResetAllViewRaycaster();
        TutorialViewController* tutorialViews = views->GetTutorialViewController();
        if (TutorialView* view = tutorialViews ? tutorialViews->GetView() : nullptr)
            if (TutorialFingerPanel* finger = view->fingerPanel()) finger->ResetToppedTarget();
        // The cleaning panel's touch pad highlight is switched back to state 0. Each link in the
        // chain may be absent, so each is tested.
        if (auto* decoration = views->GetViewController<DecorationView, DecorationViewController>())
            if (DecorationView* view = decoration->GetView())
                if (CleaningPanel* cleaning = view->GetCleaningPanel())
                    if (GraphicSwitch* highlight = cleaning->HighlightTouchPad()) highlight->Switch(0);
        if (tutorialViews) tutorialViews->Show(false, false);
    }
    running->Cancel();
}

void TutorialManager::BlockInput(bool block) {
    if (ViewManager::Exists()) {
        if (block) {
            ViewManager::Instance()->DisableAllViewRaycaster();
        } else {
            ViewManager::Instance()->ResetAllViewRaycaster();
        }
    }
    // The camera flag is set outright, neither counted nor remembered: one unblock turns control
    // on, however often it was blocked.
    if (CameraControl::Exists()) CameraControl::Instance()->enableControl = !block;
}

// ---- completion query ----

engine::rx::Observable<std::string> TutorialManager::OnAddTutorialFinishedDataAsObservable() const {
    // Emits for completed and for passed tutorials alike, as both add their name. A name is added
    // once, so repeating a tutorial emits nothing.
    return tutorialData().finished.ObserveAdd().Select(
        [](const engine::rx::CollectionAddEvent<std::string>& added) { return added.value; });
}

void TutorialManager::DoOnComplete(TutorialCheckpoint tutorialId, std::function<void()> callback) {
    // A tutorial already done calls back at once, inside this call. Otherwise the callback waits
    // for a published completion; a later pass does not call it.
    if (IsTutorialCompletedOrPassed(tutorialId)) {
        ActionExtensions::SafeInvoke(callback);
        return;
    }
    tutorialCompletionCallback[tutorialId].push_back(std::move(callback));
}

bool TutorialManager::IsTutorialCompletedOrPassed(TutorialCheckpoint tutorialId) {
    std::shared_ptr<Tutorial> tutorial = GetTutorial(tutorialId);
    if (!tutorial) {
        // A build without a given tutorial unlocks everything that tutorial gates.
        Console("IsTutorialCompletedOrPassed: tutorial null " + NameOf(tutorialId));
        return true;
    }
    return IsTutorialCompletedOrPassed(*tutorial);
}

bool TutorialManager::IsTutorialCompletedOrPassed(const std::string& checkpointName) {
    // An unknown name and an absent tutorial are answered in opposite ways: a name that does not
    // parse gives false, while a valid checkpoint without a loaded tutorial gives true.
    const std::optional<TutorialCheckpoint> checkpoint = engine::Enum::TryParse<TutorialCheckpoint>(checkpointName);
    if (!checkpoint) {
        // A condition in data naming no checkpoint: what it gates stays closed, nothing is
        // recorded, and the query never throws into the condition engine that asked.
        engine::Log::Error("IsTutorialCompletedOrPassed: no tutorial checkpoint named " + checkpointName);
        return false;
    }
    return IsTutorialCompletedOrPassed(*checkpoint);
}

// This query can write: when the pass conditions hold for a tutorial not yet recorded, it records
// and saves that, so later calls are answered from the save without testing the conditions.
bool TutorialManager::IsTutorialCompletedOrPassed(const Tutorial& tutorial) {
    TutorialDataCollection& data = tutorialData();
    if (data.IsTutorialCompleted(tutorial.checkpoint)) return true;
    // The steps of a running tutorial may fulfil its own pass conditions. Without this line a
    // query in mid-run would record it as done before its end.
    if (running_ && CurrentCheckpoint == tutorial.checkpoint) return false;
    if (!tutorial.ShouldPass()) return false;
    // Passing records only: no completion is published and no callback runs.
    data.ReportCompleteTutorial(tutorial.checkpoint);
    GameSaveManager::Instance().Save();
    return true;
}

std::shared_ptr<Tutorial> TutorialManager::GetTutorial(TutorialCheckpoint key) const {
    auto it = tutorialLookup.find(key);
    return it == tutorialLookup.end() ? nullptr : it->second;
}

// ---- conditions ----

bool TutorialManager::CheckUnlockCondition(bool useConfig, const std::string& configId,
                                           const CustomUnlockConditionData& conditionData) {
    UnlockConditionManager* conditions = UnlockConditionManager::Instance();
    if (!conditions) return false;
    // A condition record missing from the tables counts as met.
    if (useConfig) return conditions->CheckUnlockCondition(configId, std::string(), true);
    // An empty target means that no condition was set. It counts as not met, so autoStart does not
    // start such a tutorial.
    if (conditionData.targetId.empty()) return false;
    return conditions->CheckUnlockCondition(conditionData.type, conditionData.targetId,
                                            BigIntegerWrapper(engine::BigInteger(conditionData.target)), std::string());
}

engine::rx::Observable<bool> TutorialManager::UnlockConditionAsObservable(bool useConfig, const std::string& configId,
                                                                          const CustomUnlockConditionData& conditionData) {
    UnlockConditionManager* conditions = UnlockConditionManager::Instance();
    // A stream that stays silent leaves the tutorial waiting, whereas an error or an early value
    // would end or fulfil the wait.
    if (!conditions) return engine::rx::Never<bool>();
    if (useConfig)
        return conditions->ConditionUnlockAsObservable(configId, false).Select([](const std::string&) { return true; }).First();
    UnlockConditionQuery query;
    query.type = conditionData.type;
    query.targetId = conditionData.targetId;
    query.target = engine::BigInteger(conditionData.target);
    query.system = "Default";
    engine::rx::Observable<engine::BigInteger> progress = conditions->UnlockConditionProgressAsObservable(query);
    if (!progress) return engine::rx::Never<bool>();  // nothing publishes this condition's progress
    // Copied into the filter, because the values arrive after this call, when conditionData may no
    // longer exist.
    const engine::BigInteger target(conditionData.target);
    // With a target of 3, progress of 1, 2, 3, 4 gives one true, at 3, and the stream then
    // completes. Overshooting the target counts as well.
    return progress.Where([target](const engine::BigInteger& value) { return value >= target; })
        .Select([](const engine::BigInteger&) { return true; })
        .First();
}

// Hands the object out and forgets the key, without destroying the object. An unknown key gives
// null, and so does a second call for the same key.
engine::GameObject* TutorialManager::ReleaseTempObject(const std::string& key) {
    auto it = tempTutorialGameObject.find(key);
    if (it == tempTutorialGameObject.end()) return nullptr;
    // The pointer is read before the erase, which destroys the map entry holding the reference.
    engine::GameObject* object = it->second.get();
    tempTutorialGameObject.erase(it);
    return object;
}

// ---- log and analytics ----

void TutorialManager::Console(const std::string& line) {
    if (logToConsole_) engine::Log::Info(line);
}

void TutorialManager::Log(const std::string& msg, const std::string& title) {
    // An empty title keeps the one set before, so the lines of a run can be logged without
    // repeating it.
    if (!title.empty()) logTitle_ = title;
    if (!msg.empty()) LogMessage(msg);
}

void TutorialManager::LogMessage(const std::string& msg) {
    Console("Tutorial LogMessage " + msg);
    // With the limit at 10 the eleventh line pushes out the oldest. The loop, rather than a single
    // pop, lets a lowered limit take effect at the next line.
    logs_.push_back(msg);
    while (static_cast<int>(logs_.size()) > logSizeLimit_) logs_.pop_front();
}

std::string TutorialManager::GetLogs() {
    // The title line is there even when nothing has been logged; the log lines follow, oldest
    // first.
    std::string text = "<b>" + logTitle_ + "</b>\n";
    for (const auto& line : logs_) text += line + "\n";
    return text;
}

void TutorialManager::ClearLogs() {
    logs_.clear();
    logTitle_.clear();
}

void TutorialManager::LogTutorialStart(TutorialCheckpoint checkpoint) {
    const std::string name = NameOf(checkpoint);
    LogMessage("<color=cyan>LogTutorialStart</color>:" + name);
    SorrelUtils::LogEvent("tutorial_start", AnalyticsParameters{{"tutorial", name}});
}

void TutorialManager::LogTutorialFail(TutorialCheckpoint checkpoint, int64_t timeConsumed) {
    const std::string name = NameOf(checkpoint);
    LogMessage("Tutorial " + name + ": Fail to Complete");
    SorrelUtils::LogEvent("tutorial_fail", AnalyticsParameters{{"tutorial", name}, {"timeConsumed", std::to_string(timeConsumed)}});
}

void TutorialManager::LogTutorialCompleted(TutorialCheckpoint checkpoint, int64_t timeConsumed) {
    const std::string name = NameOf(checkpoint);
    LogMessage("Tutorial " + name + ": Completed");
    SorrelUtils::LogEvent("tutorial_completed",
                          AnalyticsParameters{{"tutorial", name}, {"timeConsumed", std::to_string(timeConsumed)}});
}

// Follows either the completed or the fail event with the same number of seconds. A run cut short
// by teardown sends none of the three.
void TutorialManager::LogTutorialEnd(TutorialCheckpoint checkpoint, int64_t timeConsumed) {
    const std::string name = NameOf(checkpoint);
    LogMessage("<color=cyan>LogTutorialEnd</color>:" + name);
    SorrelUtils::LogEvent("tutorial_end", AnalyticsParameters{{"tutorial", name}, {"timeConsumed", std::to_string(timeConsumed)}});
}

void TutorialManager::LogStepStart(const std::string& tutorialName, int order, const std::string& stepName, bool logEvent) {
    const std::string orderText = OrderText(order);
    LogMessage("<color=magenta>LogStepStart</color>:" + tutorialName + " - " + orderText + "_" + stepName);
    // Without logEvent the step still appears in the local log; just the analytics event is left
    // out. Order 3 of a step named Tap is sent as step03 with the step step03_Tap.
    if (logEvent)
        SorrelUtils::LogEvent("tutorial_step_start", AnalyticsParameters{{"tutorial", tutorialName},
                                                                         {"order", orderText},
                                                                         {"step", orderText + "_" + stepName}});
}

namespace {
// Shared by the three ways a step can end, which differ only in event name and log prefix, so
// their parameters stay the same.
void LogStepEnd(const char* event, const char* line, const std::string& tutorialName, int order,
                const std::string& stepName, int64_t timeConsumed, bool logEvent) {
    const std::string orderText = OrderText(order);
    const std::string seconds = std::to_string(timeConsumed);
    TutorialManager::LogMessage(std::string(line) + ":" + tutorialName + " - " + orderText + "_" + stepName + " : " + seconds);
    if (logEvent)
        SorrelUtils::LogEvent(event, AnalyticsParameters{{"tutorial", tutorialName},
                                                         {"order", orderText},
                                                         {"step", orderText + "_" + stepName},
                                                         {"timeConsumed", seconds}});
}
}  // namespace

void TutorialManager::LogStepComplete(const std::string& tutorialName, int order, const std::string& stepName,
                                      int64_t timeConsumed, bool logEvent) {
    LogStepEnd("tutorial_step_complete", "<color=magenta>LogStepComplete</color>", tutorialName, order, stepName,
               timeConsumed, logEvent);
}

void TutorialManager::LogStepCancel(const std::string& tutorialName, int order, const std::string& stepName,
                                    int64_t timeConsumed, bool logEvent) {
    LogStepEnd("tutorial_step_cancel", "<color=red>LogStepCancel</color>", tutorialName, order, stepName, timeConsumed,
               logEvent);
}

void TutorialManager::LogStepFaulted(const std::string& tutorialName, int order, const std::string& stepName,
                                     int64_t timeConsumed, bool logEvent) {
    LogStepEnd("tutorial_step_faulted", "<color=red>LogStepCancel</color>", tutorialName, order, stepName, timeConsumed,
               logEvent);
}

// ---- hearts ----

void TutorialManager::PauseHearts(bool pause) {
    // Without a simulation there is nothing to pause, and the request is not remembered. Hearts
    // added later depend on the subscription made in Initialize.
    if (!SimulationController::Exists()) return;
    for (const auto& heart : SimulationController::Instance()->GetSimulationEntites<HeartCurrencyGenerator>())
        heart->PauseGenerating(pause);
}

void TutorialManager::Teardown() {
    // The subscriptions go before the run is cancelled, so nothing that ends during teardown is
    // saved or calls back, and no waiting dynamic tutorial starts.
    disposables_.Dispose();
    completionSubscription_.Dispose();
    // A run still going ends with the scene: it stops for good and gives nothing back to a scene
    // that is going away.
    tearingDown_ = true;
    if (RunningTutorial) {
        // Set before the cancel, which would otherwise make the tutorial start over in a scene
        // that is going away.
        RunningTutorial->RestartOnCancel = false;
        // tearingDown_ is already set, so a run resumed by this cancel returns before it logs an
        // end or starts the next queued tutorial.
        RunningTutorial->Cancel();
    }
    // The base class comes last, since the steps above still use the manager's members.
    Singleton<TutorialManager>::Teardown();
}

}  // namespace plyfold
