#pragma once

#include "engine/rx/Observable.h"
#include "engine/rx/Subject.h"
#include "screens/RewardPopupPanel.h"

#include <string>
#include <vector>

namespace plyfold {

struct DailyRewardConfig;

// The daily reward calendar of one reward type: one cell per day of the type's current level with
// its reward and a claimed mark. It only shows; showing it is what starts a claim (the popup layer
// listens to its shown event and runs the claim through the reward page).
class DailyRewardPopupPanel : public RewardPopupPanel {
public:
    // Day cell slots.
    static constexpr int kCellIcon = 0;
    static constexpr int kCellAmount = 0;
    static constexpr int kCellClaimedSwitch = 0;

    std::string targetDailyRewardType = "default";
    // The shown days in cell order (ascending day); cell i shows rewards[i] of dailyRewardConfigs[i].
    std::vector<const DailyRewardConfig*> dailyRewardConfigs;

    void Setup(const std::string& popupname, const std::string& popupmsg, const std::string& dailyRewardType);
    // Shows the calendar's rewards again after a claim.
    void UpdateRewards() override;
    void SetRewardItemCell(int index, UIElementCell* cell) override;
    // The id of the day's record of a clicked day cell.
    engine::rx::Observable<std::string> RewardCellButtonAsObservable() const { return rewardCellButton_.AsObservable(); }

    // What a day cell shows as its amount: nothing for one item (or less), plain digits for gems,
    // the friendly form for everything else.
    static std::string DayAmountText(const VirtualItem& item);

    int rewardUpdates() const { return rewardUpdates_; }

    void Initialize() override;

private:
    engine::rx::Subject<std::string> rewardCellButton_;
    int rewardUpdates_ = 0;
};

}  // namespace plyfold
