/*
 * Checks the clock that drives currency generators: when it ticks, what time step it hands out, in
 * which order it steps its entities and how they are looked up. Most tests put recording
 * generators into the controller's entity table, start the clock with Initialize and then run
 * frames of chosen lengths. The order test calls SimulationStep directly, so frame timing plays no
 * part in it. The generators are shared between the test and the controller, so a test reads the
 * recorded steps straight from its own pointer.
 */
#include "support/EngineFixture.h"

#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HeartCurrencyGenerator.h"
#include "world/SimulationController.h"
#include "world/SimulationTestSupport.h"

#include <functional>
#include <memory>
#include <utility>
#include <string>
#include <vector>

using plyfold::SimulationController;
using simulation_test::TestGenerator;

namespace {

class SimulationControllerTest : public testing_support::EngineTest {
protected:
    SimulationController& simulation() { return *SimulationController::Instance(); }

    // Adds to the entity table directly, without AddHabitat, so a test needs no habitat data. The
    // interval is the generator's payout interval, not the period of the clock.
    std::shared_ptr<TestGenerator> Register(const std::string& id, double interval = 1.0) {
        auto generator = std::make_shared<TestGenerator>(id, interval);
        simulation().simulationEntities.Add(id, generator);
        return generator;
    }
};

TEST_F(SimulationControllerTest, EveryTickStepsEveryEntityByExactlyTheInterval) {
    auto first = Register("habitat_meadow");
    auto second = Register("habitat_pond");
    simulation().Initialize();

    // Frames a little longer than the period: one tick each.
    Frames(5, 0.25);
    // Five frames of 0.25 s make 1.25 s, which holds six periods of 0.2 s. Expecting five steps
    // shows that the 0.05 s left over from each frame is not carried on.
    EXPECT_EQ(first->steps.size(), 5u);
    EXPECT_EQ(second->steps.size(), 5u);
    for (float dt : first->steps) EXPECT_EQ(dt, 0.2f);
    // Five steps of 0.2 s add up to the default payout interval of 1 s, hence one payout.
    EXPECT_EQ(first->payouts, 1);

    // A long frame is one late tick: one step, nothing made up.
    Frame(3.0);
    EXPECT_EQ(first->steps.size(), 6u);
    EXPECT_EQ(first->steps.back(), 0.2f);
}

TEST_F(SimulationControllerTest, TheFirstTickComesOnePeriodAfterTheStart) {
    auto generator = Register("g");
    simulation().updateInterval = 0.5f;
    simulation().Initialize();
    Frame(0.25);
    EXPECT_TRUE(generator->steps.empty());
    // 0.25 + 0.25 reaches 0.5 exactly, as these values have exact binary forms, so the tick falls
    // on this frame without rounding trouble.
    Frame(0.25);
    ASSERT_EQ(generator->steps.size(), 1u);
    EXPECT_EQ(generator->steps[0], 0.5f);
}

TEST_F(SimulationControllerTest, StepsInRegistrationOrderAndStartsNewEntitiesNextStep) {
    std::vector<std::string> order;
    // Writes its id to a log shared by reference with the other recorders, so the log shows the
    // order across entities.
    struct Recorder : TestGenerator {
        Recorder(std::string id, std::vector<std::string>& log, std::function<void()> onStep = {})
            : TestGenerator(std::move(id)), order_(log), onStep_(std::move(onStep)) {}
        void Update(float dt) override {
            order_.push_back(id());
            // The callback is swapped for an empty one before it runs, so it fires once. Run again
            // in the second step, it would add "c" under a taken id, which the table refuses.
            if (onStep_) std::exchange(onStep_, {})();
            TestGenerator::Update(dt);
        }
        std::vector<std::string>& order_;
        std::function<void()> onStep_;
    };
    auto& entities = simulation().simulationEntities;
    entities.Add("b", std::make_shared<Recorder>("b", order, [&] {
                     entities.Add("c", std::make_shared<Recorder>("c", order));
                 }));
    // "a" is registered after "b" so that registration order and alphabetical order differ; a
    // table sorted by id would fail the test.
    entities.Add("a", std::make_shared<Recorder>("a", order));

    simulation().SimulationStep(0.2f);
    // "c" joined the table while "b" was being stepped, yet it must wait for the next step.
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a"}));
    simulation().SimulationStep(0.2f);
    EXPECT_EQ(order, (std::vector<std::string>{"b", "a", "b", "a", "c"}));
}

TEST_F(SimulationControllerTest, RegistersHabitatAndHeartGeneratorsUnderTheirKeys) {
    EXPECT_EQ(simulation().GetSimulationEntity("Heart"), nullptr);
    EXPECT_FALSE(simulation().heartCurrencyGeneratorCreated);

    auto data = std::make_shared<plyfold::HabitatCurrencyGeneratorData>();
    data->configId = "habitat_meadow";
    simulation().AddHabitat(data);
    simulation().AddHeartGenerator();
    Register("other");

    auto habitat = std::dynamic_pointer_cast<plyfold::HabitatCurrencyGenerator>(
        simulation().GetSimulationEntity("habitat_meadow"));
    ASSERT_NE(habitat, nullptr);
    EXPECT_EQ(habitat->data, data);
    EXPECT_EQ(habitat->id(), "habitat_meadow");

    auto heart = simulation().GetSimulationEntity("Heart");
    ASSERT_NE(heart, nullptr);
    // The key in the table and the generator's own id differ here, so a lookup has to use "Heart".
    EXPECT_EQ(heart->id(), "HeartGenerator");
    EXPECT_TRUE(simulation().heartCurrencyGeneratorCreated);

    EXPECT_EQ(simulation().GetSimulationEntites<plyfold::HabitatCurrencyGenerator>().size(), 1u);
    // Asking for the base type finds derived ones too: the habitat, the heart generator and the
    // plain test generator make three.
    EXPECT_EQ(simulation().GetSimulationEntites<plyfold::CurrencyGenerator>().size(), 3u);
    EXPECT_TRUE(simulation().GetSimulationEntites<plyfold::HabitatCurrencyGenerator>().front() == habitat);
    EXPECT_EQ(simulation().GetSimulationEntity("missing"), nullptr);

    // The table refuses a second entity under a taken id.
    EXPECT_THROW(simulation().AddHabitat(data), engine::ArgumentException);
}

TEST_F(SimulationControllerTest, TheClockStopsWithItsComponent) {
    auto generator = Register("g");
    simulation().Initialize();
    Frame(0.25);
    EXPECT_EQ(generator->steps.size(), 1u);
    // The component's object is destroyed, and the 2.5 s of frames that follow would have given
    // ten more steps from a running clock.
    engine::DestroyImmediate(simulation().gameObject());
    Frames(10, 0.25);
    EXPECT_EQ(generator->steps.size(), 1u);
}

}  // namespace
