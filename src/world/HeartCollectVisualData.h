#pragma once

#include "world/InGameItemVisualData.h"

#include <cstdint>
#include <string>

namespace plyfold {

// One heart bubble: the record of a waiting heart payout shown over a free animal.
struct HeartCollectVisualData : InGameItemVisualData {
    // Position of its payout in the heart generator's pending list when the bubble was made.
    int32_t itemIndex = 0;
    // The payout as friendly text.
    std::string displayValue;
    // Seconds after which a ready bubble collects itself.
    float autoCollectTime = 0;
    // Seconds the bubble has been ready.
    float currencyPendingElapsedTime = 0;

    // Counts ready time only; true once it is strictly past the auto-collect time.
    bool UpdateTimer(float dt);
};

}  // namespace plyfold
