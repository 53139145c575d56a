#include "screens/OfflineRewardPopupPanel.h"

#include "economy/Currency.h"
#include "economy/OfflineRewardDataCollection.h"
#include "foundation/NumberUtil.h"

namespace plyfold {

void OfflineRewardPopupPanel::Setup(const OfflineRewardDataCollection& data, const std::string& placement) {
    placementId_ = placement;
    std::vector<VirtualItem> items;
    for (const auto& [key, amount] : data.rewards) items.emplace_back(Currency(key, amount));
    RewardPopupPanel::Setup("offline_reward_title", "offline_reward_msg", nullptr, std::move(items));
}

}  // namespace plyfold
