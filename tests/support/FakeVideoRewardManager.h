#pragma once

#include "engine/tasks/TaskScheduler.h"
#include "services/VideoRewardManager.h"

#include <string>
#include <vector>

namespace testing_support {

// The watch-an-advert flow without an advertising network, for tests of video prices. Add it
// to a scene object before the first VideoRewardManager::Instance(): the singleton finds it.
// A watched advert ends in the next frame, as a real one ends after it has played; an advert
// that never answers ends with the flow's start time-out.
class FakeVideoRewardManager : public plyfold::VideoRewardManager {
public:
    enum class Answer { Succeed, Decline, Fail, NeverAnswer };

    struct Call {
        std::string placementId;
        bool hasRewardAction = false;
        bool needConfirmation = false;
        bool pauseGame = false;
    };

    Answer answer = Answer::Succeed;
    // The outcome of Answer::Fail.
    VideoRewardResult failure = VideoRewardResult::FailToPreload;
    // Seconds of real time before an advert that never answers times out.
    double startTimeout = 10;
    std::vector<Call> calls;

    engine::Task<FlowResult> StartRewardedVideoAdFlow(std::string placementId, RewardAction rewardAction,
                                                      bool needConfirmation, bool pauseGame, std::string, std::string,
                                                      std::shared_ptr<engine::Sprite>) override {
        calls.push_back({placementId, static_cast<bool>(rewardAction), needConfirmation, pauseGame});
        switch (answer) {
            case Answer::Succeed:
                co_await engine::NextFrame();
                co_return FlowResult{VideoRewardResult::Success, {}};
            case Answer::Decline:
                co_return FlowResult{VideoRewardResult::UserDeclined, {}};
            case Answer::Fail:
                co_await engine::NextFrame();
                co_return FlowResult{failure, {}};
            case Answer::NeverAnswer:
                co_await engine::Delay(startTimeout, engine::DelayType::Realtime);
                co_return FlowResult{VideoRewardResult::Timeout, {}};
        }
        co_return FlowResult{VideoRewardResult::FailToStart, {}};
    }
};

}  // namespace testing_support
