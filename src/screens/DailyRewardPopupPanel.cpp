#include "screens/DailyRewardPopupPanel.h"

namespace plyfold {

void DailyRewardPopupPanel::Setup(const std::string& titleKey, const std::string& messageKey,
                                  const std::string& rewardType) {
    targetDailyRewardType = rewardType;
    RewardPopupPanel::Setup(titleKey, messageKey, nullptr, {});
}

void DailyRewardPopupPanel::UpdateRewards() {
    ++rewardUpdates_;
    RewardPopupPanel::UpdateRewards();
}

}  // namespace plyfold
