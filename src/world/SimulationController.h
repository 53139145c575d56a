#pragma once

#include "engine/rx/Disposable.h"
#include "engine/rx/Observable.h"
#include "engine/rx/ReactiveDictionary.h"
#include "foundation/Singleton.h"
#include "world/ISimulationEntity.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace plyfold {

class HabitatCurrencyGenerator;
class HeartCurrencyGenerator;
struct HabitatCurrencyGeneratorData;

// The fixed-step clock of the idle economy. A repeating timer fires every updateInterval seconds
// and steps every registered entity by exactly that interval: simulated time never follows the
// measured frame time, and a late tick makes up nothing.
class SimulationController : public Singleton<SimulationController> {
public:
    // The heart generator's key in simulationEntities.
    static inline const std::string HeartId = "Heart";

    // The timer period and the simulated step, in seconds.
    float updateInterval = 0.2f;
    // The tick stream made by StartSimulation.
    engine::rx::Observable<int64_t> timer;
    // The stepped entities by id, in registration order; added, never removed.
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<ISimulationEntity>> simulationEntities;
    bool heartCurrencyGeneratorCreated = false;

    // Once, from the main-scene initialisation, after the saved generators are registered.
    void Initialize();
    void StartSimulation();
    // Steps every entity registered when the step begins, in registration order.
    void SimulationStep(float dt);

    // Creates the habitat's generator and registers it under the record's configId.
    void AddHabitat(const std::shared_ptr<HabitatCurrencyGeneratorData>& data);
    std::shared_ptr<HabitatCurrencyGenerator> CreateHabitatCurrencyGenerator(
        const std::shared_ptr<HabitatCurrencyGeneratorData>& data);
    // Creates the world heart generator and registers it under "Heart".
    void AddHeartGenerator();
    std::shared_ptr<HeartCurrencyGenerator> CreateHeartCurrencyGenerator();

    // None for an id that is not registered.
    std::shared_ptr<ISimulationEntity> GetSimulationEntity(const std::string& id) const;
    // The registered entities of type T, in registration order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetSimulationEntites() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& entry : simulationEntities)
            if (auto entity = std::dynamic_pointer_cast<T>(entry.second)) found.push_back(std::move(entity));
        return found;
    }

    ~SimulationController() override { tickSubscription_.Dispose(); }

protected:
    void Teardown() override;

private:
    engine::rx::Disposable tickSubscription_;
};

}  // namespace plyfold
