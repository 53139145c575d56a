#include "tutorial/TutorialTestSupport.h"

#include "support/TutorialsRegistered.h"
#include "tutorial/CompleteTutorialStep.h"
#include "tutorial/RunTutorialStep.h"
#include "tutorial/WaitStep.h"

#include <string>
#include <vector>

using namespace tutorial_test;
using plyfold::TutorialCheckpoint;
using Strings = std::vector<std::string>;

namespace {

class FlowStepsTest : public TutorialTest {};

// A completion step in another tutorial opens what its checkpoint gates from that moment on, and
// the change is saved.
TEST_F(FlowStepsTest, ACompletionStepCompletesAnotherCheckpointAtOnce) {
    Manager().tutorialLookup[TutorialCheckpoint::Decoration] = testing_support::UnpassableTutorial(TutorialCheckpoint::Decoration);
    auto complete = std::make_shared<plyfold::CompleteTutorialStep>();
    complete->checkpoint = TutorialCheckpoint::Decoration;
    bool openDuringTheRun = false;
    auto check = MakeProbe([&](engine::CancellationToken, int) {
        openDuringTheRun = Manager().IsTutorialCompletedOrPassed(TutorialCheckpoint::Decoration);
        return Answer(true);
    });
    auto wait = std::make_shared<plyfold::WaitStep>();
    wait->time = 1000;
    Author({MakeTutorial(TutorialCheckpoint::Introduction, {complete, check, wait})});
    Manager().tutorialLookup[TutorialCheckpoint::Decoration] = testing_support::UnpassableTutorial(TutorialCheckpoint::Decoration);
    EXPECT_FALSE(Manager().IsTutorialCompletedOrPassed(TutorialCheckpoint::Decoration));
    Manager().PrepareTutorials();
    EXPECT_TRUE(openDuringTheRun);
    EXPECT_TRUE(Manager().IsRunning());
    EXPECT_EQ(SavedFinished(), (Strings{"Decoration"}));
}

// A wait of 0 goes on at once, after its real-time start delay all the same.
TEST_F(FlowStepsTest, AWaitOfNothingStillWaitsItsStartDelay) {
    auto wait = std::make_shared<plyfold::WaitStep>();
    wait->startDelay = 300;
    engine::Task<bool> run = plyfold::StepWaits::RunCopy(wait->Clone(), nullptr);
    Seconds(0.25);
    EXPECT_FALSE(run.IsCompleted());
    Seconds(0.1);
    EXPECT_TRUE(run.GetResult());
}

// A nested tutorial that fails does not stop the outer one; it runs as a copy, so the authored
// nested tutorial keeps no run state and runs alike the next time.
TEST_F(FlowStepsTest, ANestedTutorialRunsAsACopyAndItsFailureLetsTheOuterGoOn) {
    auto broken = MakeProbe([](engine::CancellationToken, int) { return Fail(); });
    auto nested = MakeTutorial(TutorialCheckpoint::Dynamic_Paint, {broken});
    auto runNested = std::make_shared<plyfold::RunTutorialStep>();
    runNested->tutorial = nested;
    auto after = MakeProbe();
    Author({MakeTutorial(TutorialCheckpoint::Introduction, {runNested, after, runNested})});
    Manager().PrepareTutorials();
    Seconds(0.2);
    EXPECT_EQ(broken->probe->runs, 2);
    EXPECT_EQ(after->probe->runs, 1);
    EXPECT_TRUE(data().finished.Contains("Introduction"));
    EXPECT_FALSE(data().finished.Contains("Dynamic_Paint")) << "a nested run records nothing";
    EXPECT_FALSE(nested->IsCompleted);
    EXPECT_EQ(nested->cancelTokenSource, nullptr);
    EXPECT_EQ(RunEvents(), (Strings{"tutorial_start", "tutorial_completed", "tutorial_end"}));
}

// Cancelling the outer tutorial stops the nested one for good, even while its step ignores the
// cancellation.
TEST_F(FlowStepsTest, CancellingTheOuterTutorialStopsTheNestedOne) {
    auto stuck = MakeProbe([](engine::CancellationToken, int) { return Forever(); });
    auto runNested = std::make_shared<plyfold::RunTutorialStep>();
    runNested->tutorial = MakeTutorial(TutorialCheckpoint::Dynamic_Paint, {stuck});
    Author({MakeTutorial(TutorialCheckpoint::Introduction, {runNested})});
    Manager().PrepareTutorials();
    Seconds(0.2);
    Manager().CancelRunningTutorial();
    Seconds(0.2);
    EXPECT_FALSE(Manager().IsRunning());
    EXPECT_EQ(stuck->probe->runs, 1) << "the nested tutorial does not start over";
    EXPECT_EQ(stuck->probe->disposals, 1);
}

}  // namespace
