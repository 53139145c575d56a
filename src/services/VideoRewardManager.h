#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/tasks/Task.h"
#include "foundation/Singleton.h"

#include <any>
#include <functional>
#include <memory>
#include <string>
#include <utility>

namespace engine {
class Sprite;
}

namespace plyfold {

// The awaited watch-an-advert flow wherever a price is a video.
// Stub (no advertising network, so no advert loads): the full version adds the advert manager,
// the running-advert guard, the connection check, the confirmation and loading pages, the failure
// messages, the reward action and the outcome stream.
class VideoRewardManager : public Singleton<VideoRewardManager> {
public:
    enum class VideoRewardResult : int32_t {
        AlreadyPlaying = 0,
        Success = 1,
        FailToPreload = 2,
        FailToStart = 3,
        FailToConfirmReward = 4,
        NoInternetConnection = 5,
        UserDeclined = 6,
        Timeout = 7,
    };
    // The outcome and the arguments of the advert event that decided it (empty when none did).
    using FlowResult = std::pair<VideoRewardResult, std::any>;
    using RewardAction = std::function<engine::Task<void>()>;

    virtual engine::Task<FlowResult> StartRewardedVideoAdFlow(std::string placementId, RewardAction rewardAction,
                                                              bool needConfirmation = true, bool pauseGame = true,
                                                              std::string confirmTitle = {}, std::string confirmMsg = {},
                                                              std::shared_ptr<engine::Sprite> icon = nullptr);
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::VideoRewardManager::VideoRewardResult, AlreadyPlaying, Success, FailToPreload, FailToStart,
                     FailToConfirmReward, NoInternetConnection, UserDeclined, Timeout)
