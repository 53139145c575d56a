#pragma once

#include <string>

namespace plyfold {

// What the simulation clock steps, by a fixed simulated time each tick.
class ISimulationEntity {
public:
    virtual ~ISimulationEntity() = default;
    virtual std::string id() const = 0;
    // Advances the entity by dt simulated seconds.
    virtual void Update(float dt) = 0;
};

}  // namespace plyfold
