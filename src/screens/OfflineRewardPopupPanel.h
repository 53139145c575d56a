#pragma once

#include "screens/RewardPopupPanel.h"

#include <string>

namespace plyfold {

struct OfflineRewardDataCollection;

// The offline earnings page: one reward cell per pending currency, a claim button (0) and a
// claim with the advert bonus (1) bound to its advert placement.
class OfflineRewardPopupPanel : public RewardPopupPanel {
public:
    enum class ButtonIndex : int { Claim = 0, Ad = 1 };

    void Setup(const OfflineRewardDataCollection& data, const std::string& placement);
    const std::string& placementId() const { return placementId_; }

private:
    std::string placementId_;
};

}  // namespace plyfold
