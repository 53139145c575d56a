#pragma once

#include "economy/AttributeSet.h"
#include "engine/core/BigInteger.h"
#include "engine/rx/CompositeDisposable.h"
#include "engine/rx/Disposable.h"
#include "foundation/Singleton.h"

#include <array>
#include <memory>
#include <string>

namespace plyfold {

class AttrBigInt;

// The player's income rates: coins and hearts per second, each with and without attribute
// effects, as attributes summed over the simulation's generators. They stay current by depending
// on the generators' income attributes, and they price everything paid in units of income (time
// and heart tokens, power-up rewards, offline earnings, material sales).
class StatisticsManager : public Singleton<StatisticsManager> {
public:
    // "CoinPerSecond", "HeartPerSecond", "CoinPerSecondExcludingEffects",
    // "HeartPerSecondExcludingEffects", in that order.
    AttributeSet attributes;

    ~StatisticsManager() override;

    void SingletonInitialize() override;

    // The current rates.
    virtual engine::BigInteger coinPerSecond() const;
    virtual engine::BigInteger heartPerSecond() const;
    virtual engine::BigInteger coinPerSecondExcludingEffects() const;
    virtual engine::BigInteger heartPerSecondExcludingEffects() const;
    // The coins-per-second attribute itself, which the HUD follows.
    std::shared_ptr<AttrBigInt> CoinPerSecond() const;

    // Rebuilds the dependencies of all four rates on the generators registered now, and follows
    // generators registered later.
    void SetupAttributeDependency();

private:
    // Which generators a rate sums, and which of their attributes.
    enum class Source { Habitat, Heart };
    struct Rate {
        std::string key;
        Source source;
        std::string generatorAttribute;
        // The current subscription to new generators; replaced by each rebuild.
        engine::rx::Disposable additions;
    };

    void SetupAttributes();
    void OnHabitatAdded();
    void SetupRate(Rate& rate);
    static engine::BigInteger RateSum(Source source, const std::string& generatorAttribute);

    std::array<Rate, 4> rates_;
    engine::rx::CompositeDisposable disposables_;
};

}  // namespace plyfold
