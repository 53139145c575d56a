#include "tutorial/TutorialTestSupport.h"

#include "engine/json/Json.h"
#include "tutorial/ConditionStep.h"
#include "tutorial/DelayStep.h"
#include "tutorial/ParallelStep.h"
#include "tutorial/SequenceStep.h"
#include "tutorial/TutorialTypes.h"
#include "tutorial/WaitStep.h"

#include <string>
#include <vector>

using namespace tutorial_test;
using plyfold::CancellationSource;
using plyfold::Step;

namespace {

// The label of a step kind comes from its class name: a dialog step is "dialog".
class DialogStep : public Step {
public:
    engine::Task<bool> Run(CancellationSource) override { co_return true; }
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

// A condition that is tested again and again; counts its tests.
class PollStep : public plyfold::ConditionStep {
public:
    std::shared_ptr<int> tests = std::make_shared<int>(0);
    bool IsPass() override {
        ++*tests;
        return false;
    }
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

// Work that counts how often it was done.
class WorkStep : public plyfold::SkipByUnlockConditionStep {
public:
    std::shared_ptr<int> done = std::make_shared<int>(0);
    engine::Task<bool> RunTask(CancellationSource) override {
        ++*done;
        co_return true;
    }
    std::shared_ptr<Step> Clone() const override { return CloneOf(*this); }
};

class StepsTest : public TutorialTest {
protected:
    // Runs a copy of the step as the runner does; the source, when given, is the tutorial's.
    engine::Task<bool> RunCopy(const std::shared_ptr<Step>& asset, CancellationSource source = nullptr) {
        return plyfold::StepWaits::RunCopy(asset->Clone(), std::move(source));
    }
    // Frames of 10 ms until the task ends; the seconds it took (game and real time run together).
    double TimeToEnd(const engine::Task<bool>& task, double limit = 10) {
        const double start = engine::Time::time();
        while (!task.IsCompleted() && engine::Time::time() - start < limit) Frame(0.01);
        return engine::Time::time() - start;
    }
};

// A step with a record id does its work once per run of the game: a later run (a restart or a
// second tutorial) skips it as a success; without the record it works again.
TEST_F(StepsTest, ARecordedStepWorksOnceUntilItsRecordGoes) {
    auto work = std::make_shared<WorkStep>();
    work->recordId = "met_the_crane";
    work->skipIfRecorded = true;
    EXPECT_TRUE(RunCopy(work).GetResult());
    EXPECT_TRUE(RunCopy(work).GetResult());
    EXPECT_EQ(*work->done, 1);
    EXPECT_TRUE(Manager().CheckStepRecord("met_the_crane"));
    Manager().DeleteStepRecord("met_the_crane");
    EXPECT_TRUE(RunCopy(work).GetResult());
    EXPECT_EQ(*work->done, 2);
}

// checkSkip answers an already met condition at once (a success, or a failure with failIfSkip)
// after the start delay and without the finish delay; an unmet one lets the work run and waits
// both delays. A condition record missing from the tables counts as met.
TEST_F(StepsTest, AnAlreadyMetConditionSkipsTheWork) {
    struct Case {
        bool met;
        bool failIfSkip;
        bool answer;
        int done;
        double seconds;
    } cases[] = {{true, false, true, 0, 0.3}, {true, true, false, 0, 0.3}, {false, false, true, 1, 0.8}};
    for (const Case& c : cases) {
        auto work = std::make_shared<WorkStep>();
        work->checkSkip = true;
        work->failIfSkip = c.failIfSkip;
        work->startDelay = 300;
        work->finishDelay = 500;
        if (c.met) {
            work->useConfig = true;
            work->configId = "no_such_condition";
        } else {
            work->type = plyfold::UnlockConditionType::CurrencyCurrentValue;
            work->targetId = "COIN";
            work->target = 1000;
        }
        engine::Task<bool> run = RunCopy(work);
        EXPECT_NEAR(TimeToEnd(run), c.seconds, 0.02) << c.met << c.failIfSkip;
        EXPECT_EQ(run.GetResult(), c.answer);
        EXPECT_EQ(*work->done, c.done);
    }
}

// A polling condition that never holds gives up once more than keepCheckTime has been spent in
// whole intervals: 1000 / 2500 ms gives up after the third interval.
TEST_F(StepsTest, APollingConditionGivesUpAfterItsTime) {
    auto poll = std::make_shared<PollStep>();
    poll->keepCheck = true;
    poll->interval = 1000;
    poll->keepCheckTime = 2500;
    engine::Task<bool> run = RunCopy(poll);
    EXPECT_NEAR(TimeToEnd(run), 3.0, 0.02);
    EXPECT_FALSE(run.GetResult());
    EXPECT_EQ(*poll->tests, 3);
}

// In a sequence of three whose second fails with cancelTutorialIfFail, the tutorial's source is
// cancelled, the third never runs and the sequence itself answers true.
TEST_F(StepsTest, ASequenceWhoseStepFailsWithCancelCancelsTheTutorial) {
    auto first = MakeProbe(), third = MakeProbe();
    auto failing = MakeProbe([](engine::CancellationToken, int) { return Answer(false); });
    failing->cancelTutorialIfFail = true;
    auto sequence = std::make_shared<plyfold::SequenceStep>();
    sequence->Steps = {first, failing, third};
    auto source = std::make_shared<engine::CancellationTokenSource>();
    engine::Task<bool> run = RunCopy(sequence, source);
    TimeToEnd(run);
    EXPECT_TRUE(source->IsCancellationRequested());
    EXPECT_EQ(third->probe->runs, 0);
    EXPECT_EQ(failing->probe->disposals, 1);
    EXPECT_TRUE(run.IsCompletedSuccessfully());
}

// Side by side without waiting for all: the first to end decides (the second here), and the one
// still running is ended when the parallel step is disposed.
TEST_F(StepsTest, AParallelStepAnswersWithTheFirstToEnd) {
    auto slow = MakeProbe([](engine::CancellationToken token, int) { return After(5, token, true); });
    auto quick = MakeProbe([](engine::CancellationToken token, int) { return After(0.5, token, false); });
    auto parallel = std::make_shared<plyfold::ParallelStep>();
    parallel->Steps = {slow, quick};
    std::shared_ptr<Step> copy = parallel->Clone();
    engine::Task<bool> run = plyfold::StepWaits::RunCopy(copy, nullptr);
    EXPECT_NEAR(TimeToEnd(run), 0.5, 0.02);
    EXPECT_FALSE(run.GetResult());
    copy->Dispose();
    EXPECT_EQ(slow->probe->disposals, 1);
    Frame();
    EXPECT_EQ(quick->probe->disposals, 1);

    auto sequence = std::make_shared<plyfold::SequenceStep>();
    sequence->Steps = {MakeProbe(), MakeProbe()};
    parallel->Steps = {std::make_shared<DialogStep>(), sequence};
    EXPECT_EQ(parallel->GetStepName(), "parallel(dialog_sequence_2)");
    // The tutorial's log and events name the composite by its parts.
    Author({MakeTutorial(plyfold::TutorialCheckpoint::Introduction, {parallel})});
    Manager().PrepareTutorials();
    EXPECT_NE(plyfold::TutorialManager::GetLogs().find("LogStepStart</color>:Introduction(Clone) - step01_parallel(dialog_sequence_2)"),
              std::string::npos)
        << plyfold::TutorialManager::GetLogs();
}

// Tutorials are data: step kinds named by "$type", registered ones only.
TEST_F(StepsTest, ATutorialAssetReadsItsStepKindsByTypeName) {
    plyfold::TutorialTypes::Register();
    const char* text = R"({"name": "Welcome", "checkpoint": "Introduction", "checkPassCondition": false,
      "steps": [{"$type": "DelayStep", "delay": 250},
                {"$type": "SequenceStep", "Steps": [{"$type": "WaitStep", "time": 100}, {"$type": "DelayStep"}]}],
      "onCompletedSteps": [{"$type": "WaitStep"}]})";
    auto tutorial = engine::json::Deserialize<std::shared_ptr<plyfold::Tutorial>>(text, engine::json::JsonSettings());
    ASSERT_TRUE(tutorial);
    EXPECT_EQ(tutorial->checkpoint, plyfold::TutorialCheckpoint::Introduction);
    ASSERT_EQ(tutorial->steps.size(), 2u);
    auto* delay = dynamic_cast<plyfold::DelayStep*>(tutorial->steps[0].get());
    ASSERT_NE(delay, nullptr);
    EXPECT_EQ(delay->delay, 250);
    EXPECT_EQ(tutorial->steps[1]->GetStepName(), "sequence_2");
    EXPECT_NE(dynamic_cast<plyfold::WaitStep*>(tutorial->onCompletedSteps[0].get()), nullptr);

    EXPECT_THROW(engine::json::Deserialize<std::shared_ptr<plyfold::Tutorial>>(
                     R"({"steps": [{"$type": "ShellCommandStep"}]})", engine::json::JsonSettings()),
                 engine::json::JsonSerializationException);
}

}  // namespace
