#pragma once

#include "engine/core/BigInteger.h"
#include "engine/rx/ReactiveCollection.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "foundation/PlyfoldReactiveProperty.h"
#include "world/BaseSimulationEntity.h"

namespace plyfold {

// Base of the habitat, heart and material generators: accumulates simulated time and makes one
// payout each time a full interval has passed and the generator allows it.
class CurrencyGenerator : public BaseSimulationEntity {
public:
    // The generation step: at most one payout per step, the remainder of the interval kept.
    void Update(float dt) override;

    // Seconds between payouts; below 0 the generator never generates.
    virtual double interval() const = 0;
    // The amount of one payout.
    virtual engine::BigInteger finalIncome() const = 0;
    virtual bool CanGenerateCurrency() = 0;
    virtual void GenerateCurrency() = 0;

    // Simulated seconds towards the next payout (the world HUD's progress bars follow it).
    PlyfoldReactiveProperty<double> time{0.0};
    // Raised once after every payout of the generation step.
    engine::rx::Subject<engine::rx::Unit> OnCurrencyGenerated;
    // Payouts generated and not yet collected, oldest first.
    engine::rx::ReactiveCollection<engine::BigInteger> CurrencyPendingCollectList;
};

}  // namespace plyfold
