#pragma once

#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "engine/scene/Ref.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"
#include "tutorial/CustomUnlockConditionData.h"
#include "tutorial/TutorialCheckpoint.h"
#include "tutorial/TutorialDataCollection.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace engine {
class GameObject;
}

namespace plyfold {

class Tutorial;

// Owns the authored tutorials, runs one at a time with a queue behind it, records completion in
// the save, tells the game when a checkpoint completes and answers the completion query that
// gates features. A checkpoint with no registered tutorial counts as completed, so a build that
// ships no tutorial for a checkpoint opens everything it gates. Only copies of the tutorial
// assets ever run.
//
// Start-up: creation builds the lookup; Initialize (a main-scene initialisation step) pauses the
// hearts until the first evolution's tutorial is done; PrepareTutorials (after the last step)
// starts the main line and arms the dynamic tutorials.
class TutorialManager : public Singleton<TutorialManager> {
public:
    static constexpr const char* TUTORIAL_EXPORATION_LOOT_GACHA_ID = "tut_area1_loot";

    TutorialManager();

    // Authored.
    bool logToConsole = false;
    // The main line, in running order, and the tutorials started by their start condition.
    std::vector<std::shared_ptr<Tutorial>> tutorials;
    std::vector<std::shared_ptr<Tutorial>> dynamicTutorials;
    // The shipped tutorials live in files of their own (content/Tutorials, resource paths such as
    // "Tutorials/Introduction"), read at creation and appended to the lists above in this order.
    std::vector<std::string> tutorialAssets;
    std::vector<std::string> dynamicTutorialAssets;

    // Built at creation from both lists.
    std::map<TutorialCheckpoint, std::shared_ptr<Tutorial>> tutorialLookup;
    std::map<TutorialCheckpoint, std::vector<std::function<void()>>> tutorialCompletionCallback;
    engine::rx::Subject<TutorialCheckpoint> tutorialCompletionSubject;
    // The running copy, set exactly while a run is in progress.
    std::shared_ptr<Tutorial> RunningTutorial;
    TutorialCheckpoint CurrentCheckpoint = TutorialCheckpoint::Introduction;
    // Runs asked for while another ran, first in first out.
    std::deque<TutorialCheckpoint> tutorialQueue;
    // Records of steps that ran (this run of the game only) and scene objects one step hands to
    // a later one.
    std::set<std::string> stepRecord;
    std::map<std::string, engine::Ref<engine::GameObject>> tempTutorialGameObject;

    // The save section, read through the save manager at every access.
    static TutorialDataCollection& tutorialData();

    void SingletonInitialize() override;
    // A start-up step: hearts wait until the player has evolved the first habitat, so that the
    // tutorial can introduce them. Pauses the heart generator now, or as soon as it is made, and
    // lets it run again once that checkpoint is finished.
    void Initialize();
    // A start-up step after the last initialisation: the first unfinished main tutorial runs,
    // the others queue behind it, and the dynamic tutorials wait for their start condition.
    void PrepareTutorials();

    // Runs the checkpoint's tutorial, or queues it while another runs; nothing without one.
    engine::Task<void> RunTutorial(TutorialCheckpoint key);
    // Runs one tutorial asset now, whatever runs; ends once the run and its clean-up are done.
    engine::Task<void> RunTutorial(std::shared_ptr<Tutorial> tutorial);
    void RunNextTutorial();
    // Declares a checkpoint completed: published to every subscriber (the manager records it and
    // saves); the first evolution's lets the hearts run.
    void CompleteTutorial(TutorialCheckpoint tutorialId);
    // Stops the running tutorial for good (no restart); the queue goes on.
    void CancelRunningTutorial();

    engine::rx::Observable<TutorialCheckpoint> TutorialCompleteAsObservable() const {
        return tutorialCompletionSubject.AsObservable();
    }
    // The checkpoint names as they are appended to the saved list of finished tutorials.
    engine::rx::Observable<std::string> OnAddTutorialFinishedDataAsObservable() const;
    // Runs the callback now when the checkpoint is completed or passed, else when it completes.
    void DoOnComplete(TutorialCheckpoint tutorialId, std::function<void()> callback);

    // The completion query. A checkpoint without a tutorial counts as completed; a tutorial whose
    // pass conditions hold is recorded as passed (and saved) and counts too, unless it is running.
    bool IsTutorialCompletedOrPassed(TutorialCheckpoint tutorialId);
    // A name that is no checkpoint (a typo in data) is logged and answers not completed.
    bool IsTutorialCompletedOrPassed(const std::string& checkpointName);
    bool IsTutorialCompletedOrPassed(const Tutorial& tutorial);
    bool IsTutorialExist(TutorialCheckpoint key) const { return tutorialLookup.contains(key); }
    std::shared_ptr<Tutorial> GetTutorial(TutorialCheckpoint key) const;

    bool IsRunning() const { return running_; }
    void SetRunning(bool running) { running_ = running; }

    // The condition checks of tutorials and steps: a condition-record id (useConfig) or the
    // ad-hoc condition in `conditionData`.
    static bool CheckUnlockCondition(bool useConfig, const std::string& configId, const CustomUnlockConditionData& conditionData);
    // True once, the first time the condition's progress reports it met, then completion.
    static engine::rx::Observable<bool> UnlockConditionAsObservable(bool useConfig, const std::string& configId,
                                                                    const CustomUnlockConditionData& conditionData);

    void ReportStepRecord(const std::string& key) { stepRecord.insert(key); }
    void DeleteStepRecord(const std::string& key) { stepRecord.erase(key); }
    bool CheckStepRecord(const std::string& key) const { return stepRecord.contains(key); }
    void RetainTempObject(const std::string& key, engine::GameObject* target) { tempTutorialGameObject[key] = target; }
    // The object, taken out of the table; none when the key is absent.
    engine::GameObject* ReleaseTempObject(const std::string& key);

    // The tutorial log: the last ten lines under a title, kept in memory for the developer view.
    static void Log(const std::string& msg, const std::string& title = {});
    static void LogMessage(const std::string& msg);
    static void SetLogTitle(const std::string& title) { logTitle_ = title; }
    static std::string GetLogs();
    static void ClearLogs();

    // The run and step lines of the log, each with its analytics event. `order` is the 1-based
    // step position, times are whole seconds.
    static void LogTutorialStart(TutorialCheckpoint checkpoint);
    static void LogTutorialFail(TutorialCheckpoint checkpoint, int64_t timeConsumed);
    static void LogTutorialCompleted(TutorialCheckpoint checkpoint, int64_t timeConsumed);
    static void LogTutorialEnd(TutorialCheckpoint checkpoint, int64_t timeConsumed);
    static void LogStepStart(const std::string& tutorialName, int order, const std::string& stepName, bool logEvent);
    static void LogStepComplete(const std::string& tutorialName, int order, const std::string& stepName,
                                int64_t timeConsumed, bool logEvent);
    static void LogStepCancel(const std::string& tutorialName, int order, const std::string& stepName,
                              int64_t timeConsumed, bool logEvent);
    static void LogStepFaulted(const std::string& tutorialName, int order, const std::string& stepName,
                               int64_t timeConsumed, bool logEvent);

    template <class V>
    void Fields(V& v) {
        v.Field("logToConsole", logToConsole);
        v.Field("tutorials", tutorials);
        v.Field("dynamicTutorials", dynamicTutorials);
        v.Field("tutorialAssets", tutorialAssets);
        v.Field("dynamicTutorialAssets", dynamicTutorialAssets);
    }

protected:
    void Teardown() override;

private:
    // Reads the tutorial files once; one that is missing or malformed is logged and left out.
    void LoadTutorialAssets();
    void OnTutorialComplete(TutorialCheckpoint checkpoint);
    void ArmDynamicTutorial(const std::shared_ptr<Tutorial>& tutorial);
    void ConfirmStart(TutorialCheckpoint checkpoint);
    // The tutorial-wide input block: every other view's taps and the camera.
    static void BlockInput(bool block);
    void PauseHearts(bool pause);
    static void Console(const std::string& line);
    bool assetsLoaded_ = false;

    bool running_ = false;
    bool tearingDown_ = false;
    engine::rx::CompositeDisposable disposables_;
    engine::rx::Disposable completionSubscription_;

    static std::deque<std::string> logs_;
    static int logSizeLimit_;
    static std::string logTitle_;
    static bool logToConsole_;
};

}  // namespace plyfold
