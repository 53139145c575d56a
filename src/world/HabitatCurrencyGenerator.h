#pragma once

#include "engine/core/BigInteger.h"
#include "world/ISimulationEntity.h"

#include <string>

namespace plyfold {

// The income generator of one owned habitat, registered under its habitat id.
// Stub: the full version adds the habitat's record, its income attributes, payouts and collection.
class HabitatCurrencyGenerator : public ISimulationEntity {
public:
    std::string id() const override { return {}; }
    void Update(float) override {}
    // Seconds between payouts; below 0 the generator never generates.
    virtual double interval() const { return -1; }
    // The amount of one payout.
    virtual engine::BigInteger finalIncome() const { return {}; }
};

}  // namespace plyfold
