/*
 * Implements the group's Init with an empty body, adding no button.
 */
#include "debug/developer/DebugDailyReward.h"

namespace plyfold::devtools {

void DebugDailyReward::Init() {}

}  // namespace plyfold::devtools
