#pragma once

#include "engine/core/BigInteger.h"
#include "ui/CurrencyText.h"

#include <string>

namespace plyfold {

// The counting label of the economy's big amounts: a count takes about lerpDuration seconds
// whatever the distance, and at least one unit per frame. A duration of 0 (or one that is not a
// number) shows the new amount at once instead of failing on an infinite speed.
class CurrencyTextBigInteger : public CurrencyText<engine::BigInteger> {
public:
    float lerpDuration = 1.0f;
    bool useIdleGameFormatting = true;
    std::string formatString = "0";
    // Amount per second of the running count, signed.
    engine::BigInteger lerpSpeed;

    // Never below zero, so a count never targets a negative amount.
    engine::BigInteger value() const override;

    template <class V>
    void Fields(V& v) {
        v.Field("text", text);
        v.Field("lerpDuration", lerpDuration);
        v.Field("useIdleGameFormatting", useIdleGameFormatting);
        v.Field("formatString", formatString);
    }

protected:
    void LerpStart() override;
    void LerpStep(float deltaTime) override;
    bool IsLerpingFinish() override;
    void SetText(const engine::BigInteger& amount) override;
};

}  // namespace plyfold
