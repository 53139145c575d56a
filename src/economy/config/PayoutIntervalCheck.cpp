/*
 * Screens payout intervals before anything divides by them, and logs each value it refuses.
 */
#include "economy/config/PayoutIntervalCheck.h"

#include "engine/core/Log.h"
#include "foundation/InvariantNumber.h"

#include <cmath>

namespace plyfold {

// Only the sign is left unchecked: -1 passes, while 0, NaN and both infinities fail.
bool PayoutIntervalCheck::IsUsable(double interval) { return std::isfinite(interval) && interval != 0; }

// With value 0 and previous 1, this logs the refusal and returns 1.
float PayoutIntervalCheck::Checked(float value, float previous, const std::string& what) {
    if (IsUsable(value)) return value;
    engine::Log::Warning("[GameConfig] " + what + ": interval " + InvariantNumber::ToText(value) +
                         " refused, keeping " + InvariantNumber::ToText(previous));
    return previous;
}

}  // namespace plyfold
