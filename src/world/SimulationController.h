#pragma once

#include "engine/rx/ReactiveDictionary.h"
#include "foundation/Singleton.h"
#include "world/ISimulationEntity.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

// The fixed-step clock of the idle economy and its stepped entities.
// Stub: the full version adds the repeating tick, the simulation step and the habitat and heart
// generators' creation.
class SimulationController : public Singleton<SimulationController> {
public:
    // The stepped entities by id, in registration order; added, never removed.
    engine::rx::ReactiveDictionary<std::string, std::shared_ptr<ISimulationEntity>> simulationEntities;

    // The registered entities of type T, in registration order.
    template <class T>
    std::vector<std::shared_ptr<T>> GetSimulationEntites() const {
        std::vector<std::shared_ptr<T>> found;
        for (const auto& entry : simulationEntities)
            if (auto entity = std::dynamic_pointer_cast<T>(entry.second)) found.push_back(std::move(entity));
        return found;
    }
};

}  // namespace plyfold
