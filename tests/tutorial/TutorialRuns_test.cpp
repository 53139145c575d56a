#include "tutorial/TutorialTestSupport.h"

#include "camera/CameraControl.h"
#include "engine/scene/GameObject.h"
#include "tutorial/RecordedStep.h"
#include "tutorial/SequenceStep.h"

#include <string>
#include <vector>

using namespace tutorial_test;
using plyfold::TutorialCheckpoint;
using Strings = std::vector<std::string>;

namespace {

class TutorialRunsTest : public TutorialTest {};

// The main line at start-up: the finished introduction stays finished, the first unfinished
// tutorial starts at once and the next one waits in the queue; it starts as soon as the first
// ends, even when the first failed, and what completes is saved.
TEST_F(TutorialRunsTest, TheMainLineStartsTheFirstUnfinishedTutorialAndQueuesTheNext) {
    auto unlockStep = MakeProbe([](engine::CancellationToken token, int) -> engine::Task<bool> {
        co_await engine::Delay(1.0, token);
        throw engine::InvalidOperationException("broken content");
    });
    auto upgradeStep = MakeProbe();
    Author({MakeTutorial(TutorialCheckpoint::Introduction), MakeTutorial(TutorialCheckpoint::UnlockHabitat01, {unlockStep}),
            MakeTutorial(TutorialCheckpoint::UpgradeHabitat01, {upgradeStep})});
    data().finished.Add("Introduction");

    Manager().PrepareTutorials();
    EXPECT_TRUE(Manager().IsRunning());
    EXPECT_EQ(Manager().CurrentCheckpoint, TutorialCheckpoint::UnlockHabitat01);
    ASSERT_EQ(Manager().tutorialQueue.size(), 1u);
    EXPECT_EQ(Manager().tutorialQueue.front(), TutorialCheckpoint::UpgradeHabitat01);
    EXPECT_EQ(upgradeStep->probe->runs, 0);

    Seconds(1.5);
    EXPECT_EQ(upgradeStep->probe->runs, 1) << "the queued tutorial starts when the first ends";
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_TRUE(Manager().tutorialQueue.empty());
    EXPECT_EQ(RunEvents(), (Strings{"tutorial_start", "tutorial_fail", "tutorial_end", "tutorial_start",
                                    "tutorial_completed", "tutorial_end"}));
    EXPECT_EQ(SavedFinished(), (Strings{"Introduction", "UpgradeHabitat01"}));
}

// The gate: a checkpoint without a tutorial is open; the running tutorial's is closed even though
// nothing would stop it from passing, and it opens (and the completion is published) once it ends.
TEST_F(TutorialRunsTest, ACheckpointWithoutATutorialIsCompletedTheRunningOneIsNot) {
    auto running = MakeTutorial(TutorialCheckpoint::UnlockHabitat01,
                                {MakeProbe([](engine::CancellationToken token, int) { return After(1.0, token); })});
    running->checkPassCondition = true;  // no pass conditions: it would pass if it were not running
    Manager().PrepareTutorials();
    Author({running});
    std::vector<TutorialCheckpoint> published;
    auto watch = Manager().TutorialCompleteAsObservable().Subscribe([&](TutorialCheckpoint c) { published.push_back(c); });
    Manager().RunTutorial(TutorialCheckpoint::UnlockHabitat01).Forget();

    EXPECT_TRUE(Manager().IsTutorialCompletedOrPassed(TutorialCheckpoint::Introduction));
    EXPECT_TRUE(Manager().IsTutorialCompletedOrPassed("SpawnAnimal01"));
    EXPECT_FALSE(Manager().IsTutorialCompletedOrPassed(TutorialCheckpoint::UnlockHabitat01));
    EXPECT_FALSE(data().finished.Contains("UnlockHabitat01"));

    Seconds(1.5);
    EXPECT_TRUE(Manager().IsTutorialCompletedOrPassed(TutorialCheckpoint::UnlockHabitat01));
    EXPECT_EQ(published, (std::vector<TutorialCheckpoint>{TutorialCheckpoint::UnlockHabitat01}));
    watch.Dispose();
}

// A main tutorial whose pass conditions hold at start-up is recorded as finished and saved
// without running, and without a completion notice: its waiting callbacks do not run.
TEST_F(TutorialRunsTest, APassAtStartUpIsRecordedAndSavedWithoutPublishing) {
    auto passing = MakeTutorial(TutorialCheckpoint::Introduction, {MakeProbe()});
    passing->checkPassCondition = true;
    auto step = std::static_pointer_cast<ProbeStep>(passing->steps[0]);
    Author({passing});
    bool callbackRan = false;
    Manager().tutorialCompletionCallback[TutorialCheckpoint::Introduction].push_back([&] { callbackRan = true; });
    Strings appended;
    auto watchAdded = Manager().OnAddTutorialFinishedDataAsObservable().Subscribe([&](const std::string& n) { appended.push_back(n); });
    int published = 0;
    auto watchPublished = Manager().TutorialCompleteAsObservable().Subscribe([&](TutorialCheckpoint) { ++published; });

    Manager().PrepareTutorials();
    Seconds(0.5);
    EXPECT_EQ(step->probe->runs, 0);
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_EQ(appended, (Strings{"Introduction"}));
    EXPECT_EQ(published, 0);
    EXPECT_FALSE(callbackRan);
    EXPECT_TRUE(analytics.Names().empty());
    watchAdded.Dispose();
    watchPublished.Dispose();
    EXPECT_EQ(SavedFinished(), (Strings{"Introduction"}));
}

// The player cancels the tutorial while a step waits on something that never looks at the
// cancellation: the run still ends at once, the camera and the other views are given back, the
// failure is reported, nothing is recorded and the queue goes on.
TEST_F(TutorialRunsTest, ACancelDuringAStepThatIgnoresTheTokenStillEndsTheRun) {
    auto* rig = engine::GameObject::Create("CameraRig")->AddComponent<plyfold::CameraControl>();
    auto stuck = MakeProbe([](engine::CancellationToken, int) { return Forever(); });
    auto next = MakeProbe();
    Author({MakeTutorial(TutorialCheckpoint::Introduction, {stuck}), MakeTutorial(TutorialCheckpoint::UnlockHabitat01, {next})});
    Manager().PrepareTutorials();
    Seconds(0.5);
    ASSERT_TRUE(Manager().IsRunning());
    EXPECT_FALSE(rig->enableControl) << "the tutorial holds the camera";

    Manager().CancelRunningTutorial();
    Frame();
    EXPECT_TRUE(rig->enableControl);
    EXPECT_EQ(stuck->probe->disposals, 1) << "the stuck step's copy is disposed";
    EXPECT_EQ(next->probe->runs, 1);
    EXPECT_FALSE(data().finished.Contains("Introduction"));
    EXPECT_EQ(RunEvents(), (Strings{"tutorial_start", "tutorial_fail", "tutorial_end", "tutorial_start",
                                    "tutorial_completed", "tutorial_end"}));
    Seconds(1);
    EXPECT_EQ(stuck->probe->runs, 1) << "a cancelled tutorial does not start over";
}

// A skip that completes while step 2 of 4 runs ends the tutorial as a success: steps 3 and 4
// never run, the completion steps do, the step records asked to go do, and it is recorded.
TEST_F(TutorialRunsTest, ASkipDuringStepTwoOfFourEndsInSuccessWithTheCompletionStepsRun) {
    auto recorded = std::make_shared<plyfold::RecordedStep>();
    recorded->recordId = "intro_seen";
    recorded->clearRecordOnTutorialEnd = true;
    auto second = MakeProbe([](engine::CancellationToken token, int) { return After(10, token); });
    auto third = MakeProbe(), fourth = MakeProbe(), completion = MakeProbe();
    auto skip = MakeProbe([](engine::CancellationToken token, int) { return After(1.5, token, false); });
    auto tutorial = MakeTutorial(TutorialCheckpoint::Introduction, {recorded, second, third, fourth});
    tutorial->skipStep = skip;
    tutorial->onCompletedSteps = {completion};
    tutorial->afterTutorialDelay = 5000;  // not waited after a skip
    Author({tutorial});

    Manager().PrepareTutorials();
    EXPECT_TRUE(Manager().CheckStepRecord("intro_seen"));
    Seconds(2);
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_EQ(third->probe->runs + fourth->probe->runs, 0);
    EXPECT_EQ(completion->probe->runs, 1);
    EXPECT_FALSE(Manager().CheckStepRecord("intro_seen"));
    EXPECT_TRUE(data().finished.Contains("Introduction"));
    EXPECT_EQ(RunEvents(), (Strings{"tutorial_start", "tutorial_completed", "tutorial_end"}));
    // Step 2 ends by the cancellation the skip sends, not with an answer: no event of its end.
    EXPECT_EQ(StepEvents(), (Strings{"tutorial_step_start step01_recorded", "tutorial_step_complete step01_recorded",
                                     "tutorial_step_start step02_probe"}));
}

// A run cancelled by a failing step starts over; when the new attempt then breaks, the tutorial
// has failed: what the cancelled attempt reached (its loop came to an end) must not count.
TEST_F(TutorialRunsTest, ARestartedRunThatBreaksFailsAndIsNotRecorded) {
    auto flaky = MakeProbe([](engine::CancellationToken token, int run) -> engine::Task<bool> {
        if (run == 1) co_return false;
        co_await engine::Delay(0.2, token);  // the cancelled attempt gets to finish meanwhile
        co_return co_await Fail();
    });
    flaky->cancelTutorialIfFail = true;
    Author({MakeTutorial(TutorialCheckpoint::Introduction, {flaky})});
    Manager().PrepareTutorials();
    Seconds(0.5);
    EXPECT_EQ(flaky->probe->runs, 2);
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_FALSE(data().finished.Contains("Introduction"));
    EXPECT_EQ(RunEvents(), (Strings{"tutorial_start", "tutorial_fail", "tutorial_end"}));
    EXPECT_NE(plyfold::TutorialManager::GetLogs().find("Tutorial Introduction(Clone) : Restart cancel"), std::string::npos);
}

// A dynamic tutorial waits for its start condition (here: the introduction completed) and
// starts the moment it holds.
TEST_F(TutorialRunsTest, ADynamicTutorialStartsWhenItsStartConditionComesToHold) {
    auto cleaningStep = MakeProbe();
    auto cleaning = MakeTutorial(TutorialCheckpoint::Dynamic_Cleaning, {cleaningStep});
    cleaning->customStartCondition =
        plyfold::CustomUnlockConditionData(plyfold::UnlockConditionType::CompleteTutorial, "Introduction", 1);
    auto intro = MakeTutorial(TutorialCheckpoint::Introduction, {MakeProbe([](engine::CancellationToken t, int) { return After(1, t); })});
    Author({intro}, {cleaning});
    Manager().PrepareTutorials();
    Seconds(0.5);
    EXPECT_EQ(cleaningStep->probe->runs, 0);
    Seconds(1);
    EXPECT_EQ(cleaningStep->probe->runs, 1);
    EXPECT_TRUE(data().finished.Contains("Dynamic_Cleaning"));
}

// Whether a tutorial may be passed without running: all mode needs every record (none: true),
// any mode one (none: false); an ad-hoc record without a target id fails all mode and is passed
// over in any mode; a condition record missing from the tables counts as met.
TEST_F(TutorialRunsTest, ShouldPassReadsItsRecordsByMode) {
    const plyfold::CustomUnlockConditionData missingConfig("no_such_condition");
    const plyfold::CustomUnlockConditionData noTarget(plyfold::UnlockConditionType::HabitatLevel, "", 1);
    const plyfold::CustomUnlockConditionData unmet(plyfold::UnlockConditionType::CurrencyCurrentValue, "COIN", 1000);
    struct Case {
        bool check;
        bool all;
        std::vector<plyfold::CustomUnlockConditionData> records;
        bool pass;
    } cases[] = {
        {true, true, {}, true},
        {true, false, {}, false},
        {false, true, {}, false},
        {true, true, {missingConfig}, true},
        {true, true, {missingConfig, noTarget}, false},
        {true, false, {noTarget, missingConfig}, true},
        {true, false, {noTarget, unmet}, false},
        {true, true, {missingConfig, unmet}, false},
    };
    for (const Case& c : cases) {
        auto tutorial = MakeTutorial(plyfold::TutorialCheckpoint::Introduction);
        tutorial->checkPassCondition = c.check;
        tutorial->allConditionPass = c.all;
        tutorial->customPassConditions = c.records;
        EXPECT_EQ(tutorial->ShouldPass(), c.pass) << c.check << c.all << c.records.size();
    }
}

// The tutorial's source cancelled from inside a member of the race while it runs (a sequence as
// the skip step whose sub-step fails with cancelTutorialIfFail): the run ends cancelled, nothing
// of the member is used after it has gone.
TEST_F(TutorialRunsTest, ASourceCancelledFromInsideTheSkipStepEndsTheRunCancelled) {
    auto failing = MakeProbe([](engine::CancellationToken, int) { return Answer(false); });
    failing->cancelTutorialIfFail = true;
    auto sequence = std::make_shared<plyfold::SequenceStep>();
    sequence->Steps = {failing};
    auto waiting = MakeProbe([](engine::CancellationToken token, int) { return After(5, token); });
    auto tutorial = MakeTutorial(TutorialCheckpoint::Introduction, {waiting});
    tutorial->skipStep = sequence;
    tutorial->RestartOnCancel = false;
    Author({tutorial});
    Manager().PrepareTutorials();
    Seconds(0.5);
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_FALSE(data().finished.Contains("Introduction"));
    EXPECT_EQ(RunEvents(), (Strings{"tutorial_start", "tutorial_fail", "tutorial_end"}));
}

}  // namespace
