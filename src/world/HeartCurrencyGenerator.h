#pragma once

#include "engine/core/BigInteger.h"
#include "engine/rx/Subject.h"
#include "world/CurrencyGenerator.h"

#include <cstdint>
#include <string>
#include <utility>

namespace plyfold {

// Stub: the full version adds the heart income attributes, the heart bubbles, their collection and the cap.
// The one world heart generator, registered under "Heart".
class HeartCurrencyGenerator : public CurrencyGenerator {
public:
    static inline const std::string GeneratorId = "HeartGenerator";

    // (number of payouts collected, their sum).
    using CollectedCurrency = std::pair<int32_t, engine::BigInteger>;
    // Raised after every collection.
    engine::rx::Subject<CollectedCurrency> OnCurrencyCollected;

    void SetupAttributeFormula() {}

    std::string id() const override { return GeneratorId; }
    double interval() const override { return -1; }
    engine::BigInteger finalIncome() const override { return {}; }
    bool CanGenerateCurrency() override { return false; }
    void GenerateCurrency() override {}
};

}  // namespace plyfold
