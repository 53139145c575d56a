#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The achievements and their levels. The full version subscribes the achievement progress events when any
// achievement configuration exists.
class AchievementManager : public Singleton<AchievementManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
