#pragma once

#include "foundation/Singleton.h"

namespace plyfold {

// The research tiers and levels. The full version re-creates the attribute effect of every saved research
// level.
class ResearchManager : public Singleton<ResearchManager> {
public:
    // A start-up step of the main scene.
    void Initialize() {}
};

}  // namespace plyfold
