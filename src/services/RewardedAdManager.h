#pragma once

#include "foundation/Singleton.h"

#include <string>

namespace plyfold {

// The one gateway to the rewarded-video advertising service. The full version loads, shows and
// destroys one advert per placement and reports the SDK's callbacks on the main thread.
class RewardedAdManager : public Singleton<RewardedAdManager> {
public:
    // Starts loading the rewarded advert of the placement (a GlobalVar::AdPlacementId name).
    void PreloadAd(const std::string& placement);
};

}  // namespace plyfold
