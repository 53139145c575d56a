/*
 * Counts a shown amount toward the target from value(). LerpStart sets a signed speed from the
 * remaining distance, LerpStep moves displayingValue_ by speed times frame time, and
 * IsLerpingFinish tests for equality with the target.
 */
#include "ui/CurrencyTextBigInteger.h"

#include "foundation/NumberUtil.h"

#include <cmath>

namespace plyfold {

engine::BigInteger CurrencyTextBigInteger::value() const {
    return engine::BigInteger::Max(engine::BigInteger(0), CurrencyText::value());
}

void CurrencyTextBigInteger::LerpStart() {
    engine::BigInteger target = value();
    if (!(lerpDuration > 0) || !std::isfinite(lerpDuration)) {
        // No time to count in: the target is shown at once.
        lerpSpeed = engine::BigInteger(0);
        displayingValue_ = target;
        SetText(displayingValue_);
        return;
    }
    // The sign gives the direction: from 100 to 400 in 2 s the speed is 300 * 0.5 = 150 per
    // second.
    lerpSpeed = NumberUtil::Scale(target - displayingValue_, 1.0f / lerpDuration);
}

void CurrencyTextBigInteger::LerpStep(float deltaTime) {
    engine::BigInteger target = value();
    engine::BigInteger step = NumberUtil::Scale(lerpSpeed, std::isfinite(deltaTime) ? deltaTime : 0.0f);
    const engine::BigInteger one(1);
    const engine::BigInteger zero(0);
    // A speed of zero counts as down: the step becomes -1, and the Max below brings the value back
    // up to the target.
    bool up = lerpSpeed > zero;
    if (up)
        step = engine::BigInteger::Max(step, one);
    else
        step = engine::BigInteger::Min(step, zero - one);
    displayingValue_ += step;
    // Stops an overshoot: 390 plus a step of 20 with target 400 gives 400, so the equality test
    // can succeed.
    displayingValue_ = up ? engine::BigInteger::Min(displayingValue_, target) : engine::BigInteger::Max(displayingValue_, target);
}

bool CurrencyTextBigInteger::IsLerpingFinish() { return displayingValue_ == value(); }

void CurrencyTextBigInteger::SetText(const engine::BigInteger& amount) {
    if (!text) return;
    if (useIdleGameFormatting)
        text->set_text(NumberUtil::ToFriendlyString(amount, formatString));
    else
        text->set_text(amount.ToString());
}

}  // namespace plyfold
