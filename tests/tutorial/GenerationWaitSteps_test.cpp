// The generation waits: a coin payout at a habitat, a heart at the heart generator, a power-up
// timer; at once when the thing is there, else until it comes, and never past a cancel.
#include "tutorial/WorldStepsFixture.h"

#include "animals/PlyfoldAnimalController.h"
#include "tutorial/WaitCoinGenStep.h"
#include "tutorial/WaitHeartGenStep.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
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

}  // namespace
