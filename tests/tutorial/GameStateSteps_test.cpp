// The game state checks: prices of currencies, habitats and animals, the answer and its negation,
// and the faulty configurations.
#include "tutorial/WorldStepsFixture.h"

#include "tutorial/CheckCurrencyStep.h"
#include "tutorial/CheckExplorationStep.h"
#include "tutorial/CheckIslandCostAffordableStep.h"
#include "tutorial/CheckPlyfoldCostAffordableStep.h"
#include "world/ExplorationData.h"
#include "world/ExplorationDataCollection.h"
#include "world/PlyfoldExplorationManager.h"

#include <vector>

using namespace tutorial_test;

namespace {

using GameStateStepsTest = WorldStepsTest;

// The amount is compared with the balance at its limit; checkAffordable chooses which side passes,
// failIfPass turns the step's answer round.
TEST_F(GameStateStepsTest, ACurrencyCheckPassesOnTheChosenSideOfTheBalance) {
    SetBalance("COIN", 100);
    struct Case {
        const char* value;
        bool checkAffordable;
        bool failIfPass;
        bool answer;
    };
    const std::vector<Case> cases = {
        {"100", true, false, true},   {"101", true, false, false},
        {"0", true, false, true},     {"101", false, false, true},
        {"100", false, false, false}, {"101", false, true, false},
        {"100", true, true, false},   {"100000000000000000000000", true, false, false},
    };
    for (const Case& c : cases) {
        auto step = std::make_shared<plyfold::CheckCurrencyStep>();
        step->currencyType = "COIN";
        step->value = c.value;
        step->checkAffordable = c.checkAffordable;
        step->failIfPass = c.failIfPass;
        auto run = RunCopy(step);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_EQ(run.GetResult(), c.answer)
            << c.value << " affordable " << c.checkAffordable << " failIfPass " << c.failIfPass;
    }
    EXPECT_EQ(Balance("COIN"), engine::BigInteger(100L)) << "a check spends nothing";

    // An amount that is not a whole decimal number is an error, not an answer.
    for (const char* faulty : {"12.5", "lots", ""}) {
        auto step = std::make_shared<plyfold::CheckCurrencyStep>();
        step->currencyType = "COIN";
        step->value = faulty;
        auto run = RunCopy(step);
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_TRUE(run.IsFaulted()) << '"' << faulty << '"';
    }
}

// A habitat not owned tests its unlock price, an owned one its next income level, and checkEvolve
// its next evolution whatever the ownership.
TEST_F(GameStateStepsTest, AHabitatCheckTestsTheNextPriceOfTheHabitat) {
    auto Check = [this](bool evolve) {
        auto step = std::make_shared<plyfold::CheckIslandCostAffordableStep>();
        step->habitatId = "habitat_pond";
        step->checkEvolve = evolve;
        auto run = RunCopy(step);
        EXPECT_TRUE(run.IsCompleted());
        return run.GetResult();
    };
    SetBalance("COIN", 200);  // short of the unlock (250), enough for an income level
    SetBalance("HEART", 0);
    EXPECT_FALSE(Check(false)) << "not owned: the unlock";
    SetBalance("COIN", 250);
    EXPECT_TRUE(Check(false));
    SetBalance("COIN", 200);
    Own("habitat_pond");
    EXPECT_TRUE(Check(false)) << "owned: the next income level";
    EXPECT_FALSE(Check(true)) << "the evolution is paid in hearts";
    SetBalance("HEART", 1000);
    EXPECT_TRUE(Check(true));
}

// Faulty ids log the kind and the field and fail; the animal check fails before its start delay.
TEST_F(GameStateStepsTest, ChecksWithoutTheirIdLogAndFail) {
    auto habitat = std::make_shared<plyfold::CheckIslandCostAffordableStep>();
    auto animal = std::make_shared<plyfold::CheckPlyfoldCostAffordableStep>();
    animal->startDelay = 5000;
    auto habitatRun = RunCopy(habitat);
    auto animalRun = RunCopy(animal);
    ASSERT_TRUE(habitatRun.IsCompleted());
    ASSERT_TRUE(animalRun.IsCompleted()) << "no start delay for a faulty animal check";
    EXPECT_FALSE(habitatRun.GetResult());
    EXPECT_FALSE(animalRun.GetResult());
    EXPECT_TRUE(log.Contains("CheckIslandCostAffordableStep: IslandId IsNullOrEmpty"));
    EXPECT_TRUE(log.Contains("CheckPlyfoldCostAffordableStep: plyfoldConfigId IsNullOrEmpty"));
}

// An area that was never explored, or a check of nothing, fails; a running one passes the started
// check.
TEST_F(GameStateStepsTest, AnExplorationCheckNeedsARunningRecord) {
    auto Check = [this](const char* area, bool started, bool finished) {
        auto step = std::make_shared<plyfold::CheckExplorationStep>();
        step->explorationAreaId = area;
        step->checkStarted = started;
        step->checkFinished = finished;
        auto run = RunCopy(step);
        EXPECT_TRUE(run.IsCompleted());
        return run.GetResult();
    };
    EXPECT_FALSE(Check("lake", true, false)) << "never explored";
    auto record = std::make_shared<plyfold::ExplorationData>();
    record->id = "lake";
    record->state = plyfold::ExplorationState::Exploring;
    record->startTime = plyfold::PlyfoldExplorationManager::now();
    plyfold::PlyfoldExplorationManager::explorationData().explorationData.Set("lake", record);
    EXPECT_TRUE(Check("lake", true, false));
    EXPECT_FALSE(Check("lake", false, false)) << "neither switch";
    record->state = plyfold::ExplorationState::Idle;
    EXPECT_FALSE(Check("lake", true, false)) << "idle";
}

}  // namespace
