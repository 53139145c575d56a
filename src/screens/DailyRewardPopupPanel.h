#pragma once

#include "screens/RewardPopupPanel.h"

#include <string>

namespace plyfold {

// The daily reward calendar of one reward type: the rewards of the days, the one claimable today
// marked. Showing it is what starts a claim (the popup layer listens to its shown event).
class DailyRewardPopupPanel : public RewardPopupPanel {
public:
    std::string targetDailyRewardType = "default";

    void Setup(const std::string& titleKey, const std::string& messageKey, const std::string& rewardType);
    // Shows the calendar's rewards again after a claim.
    void UpdateRewards() override;
    int rewardUpdates() const { return rewardUpdates_; }

private:
    int rewardUpdates_ = 0;
};

}  // namespace plyfold
