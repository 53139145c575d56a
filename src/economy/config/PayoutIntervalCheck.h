#pragma once

#include <string>

namespace plyfold {

// The check of the payout intervals configuration gives (a habitat's `interval`, the tuning
// record's `baseHeartIncomeInterval`). Income per second divides by the interval, so a zero (or a
// non-finite value) would stop every income statistic with a scaling failure; such a value is
// refused with a log line and the value held before is kept. A negative interval stays: it is the
// content's way to say "never pays".
class PayoutIntervalCheck {
public:
    // The fallback of a record whose interval is refused and had no usable value before.
    static constexpr float DefaultInterval = 1.0f;

    static bool IsUsable(double interval);
    // `value` when usable, else `previous` (which must be usable) with a warning naming `what`.
    static float Checked(float value, float previous, const std::string& what);
};

}  // namespace plyfold
