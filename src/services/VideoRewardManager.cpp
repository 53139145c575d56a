#include "services/VideoRewardManager.h"

#include "engine/assets/Sprite.h"

namespace plyfold {

engine::Task<VideoRewardManager::FlowResult> VideoRewardManager::StartRewardedVideoAdFlow(
    std::string, RewardAction, bool, bool, std::string, std::string, std::shared_ptr<engine::Sprite>) {
    co_return FlowResult{VideoRewardResult::FailToPreload, std::any()};
}

}  // namespace plyfold
