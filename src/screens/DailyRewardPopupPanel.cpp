#include "screens/DailyRewardPopupPanel.h"

#include "app/UIResourceManager.h"
#include "economy/DailyRewardManager.h"
#include "economy/config/DailyRewardConfig.h"
#include "economy/config/VirtualItemConfig.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

#include <algorithm>

namespace plyfold {

void DailyRewardPopupPanel::Initialize() {
    RewardPopupPanel::Initialize();
    if (UIElementCellContainer* container = rewardCellContainer.get()) {
        engine::Ref<DailyRewardPopupPanel> self(this);
        Disposable().Add(container->CellButtonClicked.Subscribe([self](const ButtonUICellContainer::ButtonEventArgs& args) {
            if (!self || args.cellIndex < 0 || args.cellIndex >= static_cast<int>(self->dailyRewardConfigs.size())) return;
            if (const DailyRewardConfig* config = self->dailyRewardConfigs[static_cast<size_t>(args.cellIndex)])
                self->rewardCellButton_.OnNext(config->id);
        }));
    }
}

void DailyRewardPopupPanel::Setup(const std::string& popupname, const std::string& popupmsg,
                                  const std::string& dailyRewardType) {
    targetDailyRewardType = dailyRewardType;
    dailyRewardConfigs.clear();
    if (DailyRewardManager* daily = DailyRewardManager::Instance())
        dailyRewardConfigs = daily->GetDailyRewardConfigList(dailyRewardType);
    // Stable, so two records of one day keep their table order.
    std::stable_sort(dailyRewardConfigs.begin(), dailyRewardConfigs.end(),
                     [](const DailyRewardConfig* a, const DailyRewardConfig* b) { return a->day < b->day; });
    std::vector<VirtualItem> items;
    std::vector<const DailyRewardConfig*> shown;
    for (const DailyRewardConfig* config : dailyRewardConfigs) {
        // The type's advert reward pool shares its level (its records have no day); it is no
        // day of the calendar.
        if (config->day < 1) continue;
        const VirtualItemConfig* itemConfig = config->itemConfig();
        // A day whose reward record is missing has nothing to show; leaving it out keeps every
        // cell's record and reward at the same index.
        if (!itemConfig) continue;
        items.emplace_back(*itemConfig);
        shown.push_back(config);
    }
    dailyRewardConfigs = std::move(shown);
    RewardPopupPanel::Setup(popupname, popupmsg, nullptr, std::move(items));
}

void DailyRewardPopupPanel::UpdateRewards() {
    ++rewardUpdates_;
    RewardPopupPanel::UpdateRewards();
}

std::string DailyRewardPopupPanel::DayAmountText(const VirtualItem& item) {
    // A single item is its icon alone; more read as on every reward cell.
    if (item.quantity <= engine::BigInteger(1)) return {};
    return RewardAmountText(item);
}

void DailyRewardPopupPanel::SetRewardItemCell(int index, UIElementCell* cell) {
    if (!cell || index < 0 || index >= static_cast<int>(rewards.size())) return;
    const VirtualItem& item = rewards[static_cast<size_t>(index)];
    if (UIResourceManager* resources = UIResourceManager::Instance())
        cell->SetIcon(resources->GetVirtualItemIcon(item.type, item.metadataString), kCellIcon);
    cell->SetText(DayAmountText(item), kCellAmount);
    const bool claimed = index < static_cast<int>(dailyRewardConfigs.size()) && DailyRewardManager::Instance() &&
                         DailyRewardManager::Instance()->IsRewardClaimed(dailyRewardConfigs[static_cast<size_t>(index)]->id);
    cell->SetSwitch(claimed, kCellClaimedSwitch);
}

}  // namespace plyfold
