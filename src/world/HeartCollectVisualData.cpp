/*
 * Ages a ready bubble by dt before comparing, so the crossing step itself answers true.
 */
#include "world/HeartCollectVisualData.h"

namespace plyfold {

bool HeartCollectVisualData::UpdateTimer(float dt) {
    if (!ready.Value()) return false;
    currencyPendingElapsedTime += dt;
    return currencyPendingElapsedTime > autoCollectTime;
}

}  // namespace plyfold
