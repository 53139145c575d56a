// The generation waits: a coin payout at a habitat, a heart at the heart generator, a power-up
// timer; at once when the thing is there, else until it comes, and never past a cancel.
#include "tutorial/WorldStepsFixture.h"

#include "animals/PlyfoldAnimalController.h"
#include "tutorial/GenerateTutorialHeartStep.h"
#include "tutorial/WaitCoinGenStep.h"
#include "tutorial/WaitHeartGenStep.h"
#include "tutorial/WaitPowerupRewardCellStep.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/PlyfoldPowerupRewardVisualController.h"
#include "world/SimulationController.h"

using namespace tutorial_test;

namespace {

class GenerationWaitStepsTest : public WorldStepsTest {
protected:
    std::shared_ptr<plyfold::HabitatCurrencyGenerator> Meadow() {
        auto data = Record("habitat_meadow");
        plyfold::SimulationController::Instance()->AddHabitat(data);
        return std::dynamic_pointer_cast<plyfold::HabitatCurrencyGenerator>(
            plyfold::SimulationController::Instance()->GetSimulationEntity("habitat_meadow"));
    }
    static std::shared_ptr<plyfold::WaitCoinGenStep> Coins(const char* habitat) {
        auto step = std::make_shared<plyfold::WaitCoinGenStep>();
        step->habitatId = habitat;
        return step;
    }
};

TEST_F(GenerationWaitStepsTest, ACoinWaitEndsWhenAPayoutIsWaiting) {
    auto meadow = Meadow();
    ASSERT_NE(meadow, nullptr);
    auto source = std::make_shared<engine::CancellationTokenSource>();
    auto waiting = RunCopy(Coins("habitat_meadow"));
    auto cancelled = RunCopy(Coins("habitat_meadow"), source);
    Seconds(0.5);
    EXPECT_FALSE(waiting.IsCompleted());
    source->Cancel();
    Frame();
    EXPECT_TRUE(cancelled.IsCanceled());
    meadow->CurrencyPendingCollectList.Add(engine::BigInteger(10L));
    Frame();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.GetResult());

    auto pending = RunCopy(Coins("habitat_meadow"));
    ASSERT_TRUE(pending.IsCompleted()) << "a payout already waiting";
    EXPECT_TRUE(pending.GetResult());
}

TEST_F(GenerationWaitStepsTest, WaitsWithoutTheirGeneratorLogAndFail) {
    for (const char* id : {"", "habitat_grove"}) {
        auto run = RunCopy(Coins(id));
        ASSERT_TRUE(run.IsCompleted());
        EXPECT_FALSE(run.GetResult()) << id;
    }
    EXPECT_TRUE(log.Contains("WaitCoinGenStep: SimulationEntity ID IsNullOrEmpty"));
    EXPECT_TRUE(log.Contains("WaitCoinGenStep: currencyGenerator null - id:habitat_grove"));

    // Before the first paper animal there is no heart generator.
    auto heart = RunCopy(std::make_shared<plyfold::WaitHeartGenStep>());
    ASSERT_TRUE(heart.IsCompleted());
    EXPECT_FALSE(heart.GetResult());
    EXPECT_TRUE(log.Contains("WaitHeartGenStep: HeartCurrencyGenerator null"));
}

// A tutorial heart waits for the generator that the first paper animal sets up, then pays one heart
// at once; a heart wait then has its heart.
TEST_F(GenerationWaitStepsTest, ATutorialHeartComesOnceTheGeneratorIsThere) {
    auto heartStep = RunCopy(std::make_shared<plyfold::GenerateTutorialHeartStep>());
    Seconds(0.5);
    EXPECT_FALSE(heartStep.IsCompleted());
    auto* animals = plyfold::PlyfoldAnimalController::Instance();
    std::shared_ptr<plyfold::HeartCurrencyGenerator> generator =
        plyfold::SimulationController::Instance()->CreateHeartCurrencyGenerator();
    ASSERT_NE(generator, nullptr);
    animals->heartCurrencyGenerator = generator;
    animals->onSetupHeartGenerator.OnNext(generator);
    Frame();
    ASSERT_TRUE(heartStep.IsCompleted());
    EXPECT_TRUE(heartStep.GetResult());
    EXPECT_EQ(generator->CurrencyPendingCollectList.Count(), 1u);

    auto heart = RunCopy(std::make_shared<plyfold::WaitHeartGenStep>());
    ASSERT_TRUE(heart.IsCompleted());
    EXPECT_TRUE(heart.GetResult());
}

// A pickup already in the world answers at once, without the finish delay; otherwise the wait
// ends with the pickup's arrival and then sits out the finish delay.
TEST_F(GenerationWaitStepsTest, APickupWaitEndsWithThePickup) {
    auto step = std::make_shared<plyfold::WaitPowerupRewardCellStep>();
    step->powerupRewardId = "giftBox";
    step->finishDelay = 1000;
    auto waiting = RunCopy(step);
    Seconds(0.5);
    EXPECT_FALSE(waiting.IsCompleted());
    auto record = std::make_shared<plyfold::PowerupRewardVisualData>();
    record->rewardId = "giftBox";
    plyfold::PlyfoldPowerupRewardVisualController::Instance()->InGameItemVisualDatas.Add(record);
    Seconds(0.5);
    EXPECT_FALSE(waiting.IsCompleted()) << "the finish delay";
    Seconds(0.6);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_TRUE(waiting.GetResult());

    auto there = RunCopy(step);
    ASSERT_TRUE(there.IsCompleted());
    EXPECT_TRUE(there.GetResult());
}

}  // namespace
