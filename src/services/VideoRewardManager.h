#pragma once

#include "engine/core/EnumInfo.h"
#include "engine/rx/Subject.h"
#include "engine/tasks/CancellationToken.h"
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

class RewardedAdManager;

// The one awaited watch-an-advert flow, behind every price paid with a video: it refuses while
// another advert runs and without a connection, may ask the player first, shows the loading page
// while the placement's advert is started, waits for the advert's outcome or a start time-out,
// tells the player about a failure, runs the reward action on success and publishes the outcome.
//
// Only the events of the flow's own placement count: a background load of another placement
// that fails, or another advert's reward, leaves the flow waiting. An advert whose load the flow
// started and that is not open when the start time-out ends the flow is not shown later (it
// waits as loaded for the next request), so nobody watches an advert that can no longer pay.
// The guard against a second flow is held as long as the flow's advert is on screen.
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
    // The outcome and the arguments of the advert event that decided it (RewardedAdEventArgs or
    // RewardedAdErrorArgs; empty when no event did).
    using FlowResult = std::pair<VideoRewardResult, std::any>;
    using RewardAction = std::function<engine::Task<void>()>;
    // A reward action that does not wait; a failure of it is logged and does not fail the flow.
    struct PlainRewardAction {
        std::function<void()> action;
    };

    // Seconds the advert may take to open.
    float videoStartTimeoutDuration = 10;
    // Seconds after the start after which the guard is released, unless the advert is on screen.
    float videoFinishTimeoutDuration = 60;

    // (placement, outcome) of every flow that got past the connection check.
    engine::rx::Subject<std::pair<std::string, VideoRewardResult>> OnRewardedVideoAdFinished;

    static RewardedAdManager* adMediationManager();
    // A step is running; a second flow is refused meanwhile.
    bool videoPlaying() const { return videoPlaying_; }

    virtual engine::Task<FlowResult> StartRewardedVideoAdFlow(std::string placementId, RewardAction rewardAction,
                                                              bool needConfirmation = true, bool pauseGame = true,
                                                              std::string confirmTitle = {}, std::string confirmMsg = {},
                                                              std::shared_ptr<engine::Sprite> icon = nullptr);
    engine::Task<FlowResult> StartRewardedVideoAdFlow(std::string placementId, PlainRewardAction rewardAction,
                                                      bool needConfirmation = true, bool pauseGame = true,
                                                      std::string confirmTitle = {}, std::string confirmMsg = {},
                                                      std::shared_ptr<engine::Sprite> icon = nullptr);
    // The advert step of the flow alone: start the placement's advert and wait for its outcome.
    engine::Task<FlowResult> StartRewardedVideoAdAsync(std::string placementId);
    // Ends a running step (it fails with a cancellation) and stops the placement's advert.
    void StopRewardVideoAd(const std::string& placementId);
    // A hook around the flow; nothing pauses here.
    virtual void PauseGame(bool pause);

    template <class V>
    void Fields(V& v) {
        v.Field("videoStartTimeoutDuration", videoStartTimeoutDuration);
        v.Field("videoFinishTimeoutDuration", videoFinishTimeoutDuration);
    }

private:
    bool videoPlaying_ = false;
    engine::CancellationTokenSource cancellationTokenSource;
};

}  // namespace plyfold

ENGINE_DESCRIBE_ENUM(plyfold::VideoRewardManager::VideoRewardResult, AlreadyPlaying, Success, FailToPreload, FailToStart,
                     FailToConfirmReward, NoInternetConnection, UserDeclined, Timeout)
