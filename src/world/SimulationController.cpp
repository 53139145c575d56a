/*
 * Drives the idle economy: an interval timer calls SimulationStep, which updates the registered
 * entities in order. Habitat and heart generators are set up fully before they enter the shared
 * dictionary, so a tick never meets one without its data or formula. Lookups by id read that same
 * dictionary.
 */
#include "world/SimulationController.h"

#include "engine/rx/FrameStreams.h"
#include "world/HabitatCurrencyGenerator.h"
#include "world/HabitatCurrencyGeneratorData.h"
#include "world/HeartCurrencyGenerator.h"

namespace plyfold {

void SimulationController::Initialize() { StartSimulation(); }

void SimulationController::StartSimulation() {
    // A restart replaces the old subscription; with two alive, every 0.2 seconds would simulate
    // 0.4.
    tickSubscription_.Dispose();
    timer = engine::rx::Interval(updateInterval);
    // The tick number is ignored: every tick is one step of exactly updateInterval.
    tickSubscription_ = timer.Subscribe([this](int64_t) { SimulationStep(updateInterval); });
}

void SimulationController::SimulationStep(float dt) {
    // By position: entities are never removed, and one registered during the step (a habitat
    // unlocked by a payout's observer) starts with the next step.
    const size_t count = simulationEntities.Count();
    for (size_t i = 0; i < count && i < simulationEntities.Count(); ++i) {
        // The copied pointer keeps the entity alive through Update, even if a registration during
        // it moves the dictionary's storage.
        std::shared_ptr<ISimulationEntity> entity = (simulationEntities.begin() + static_cast<std::ptrdiff_t>(i))->second;
        if (entity) entity->Update(dt);
    }
}

void SimulationController::AddHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& data) {
    // A null record registers nothing.
    if (!data) return;
    simulationEntities.Add(data->configId, CreateHabitatCurrencyGenerator(data));
}

std::shared_ptr<HabitatCurrencyGenerator> SimulationController::CreateHabitatCurrencyGenerator(
    const std::shared_ptr<HabitatCurrencyGeneratorData>& data) {
    auto generator = std::make_shared<HabitatCurrencyGenerator>();
    generator->SetData(data);
    return generator;
}

void SimulationController::AddHeartGenerator() {
    simulationEntities.Add(HeartId, CreateHeartCurrencyGenerator());
    heartCurrencyGeneratorCreated = true;
}

std::shared_ptr<HeartCurrencyGenerator> SimulationController::CreateHeartCurrencyGenerator() {
    auto generator = std::make_shared<HeartCurrencyGenerator>();
    generator->SetupAttributeFormula();
    return generator;
}

std::shared_ptr<ISimulationEntity> SimulationController::GetSimulationEntity(const std::string& id) const {
    const std::shared_ptr<ISimulationEntity>* found = simulationEntities.Find(id);
    return found ? *found : nullptr;
}

// The tick handler holds a plain pointer to this controller, so its subscription has to end here
// at the latest.
void SimulationController::Teardown() {
    tickSubscription_.Dispose();
    Singleton<SimulationController>::Teardown();
}

}  // namespace plyfold
