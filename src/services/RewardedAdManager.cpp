#include "services/RewardedAdManager.h"

#include "engine/core/Log.h"

namespace plyfold {

void RewardedAdManager::PreloadAd(const std::string& placement) {
    // The desktop has no advertising service: the request is only noted.
    engine::Log::Info("[RewardedAdManager] PreloadAd " + placement);
}

}  // namespace plyfold
