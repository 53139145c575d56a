/*
 * Fills the reward page and its cells. Setup stores the rewards, writes the texts and icon, then
 * calls UpdateRewards, which sizes the cell container to the list and hands each cell to
 * SetRewardItemCell. Both of those are virtual, so a derived page can change how cells are built
 * or filled while keeping Setup.
 */
#include "screens/RewardPopupPanel.h"

#include "app/UIResourceManager.h"
#include "foundation/NumberUtil.h"
#include "ui/UIElementCell.h"
#include "ui/UIElementCellContainer.h"

namespace plyfold {

void RewardPopupPanel::Setup(const std::string& titleKey, const std::string& messageKey,
                             const std::shared_ptr<engine::Sprite>& icon, std::vector<VirtualItem> rewardItems) {
    rewards = std::move(rewardItems);
    SetText(titleKey, kNameText);
    SetText(messageKey, kMsgText);
    // The switch is written for both cases, so a page set up again without an icon goes back to
    // state 0.
    if (hideIconIfNull) {
        SetSwitch(icon ? 1 : 0, kIconSwitch);
        if (icon) SetIcon(icon, kIconImage);
    }
    UpdateRewards();
}

UIElementCell* RewardPopupPanel::GetRewardCell(int index) const {
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container || index < 0) return nullptr;
    return container->GetCell<UIElementCell>(index);
}

void RewardPopupPanel::UpdateRewards() {
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container) return;
    // The count must be set before the reload, and the loop runs last because it fills the cells
    // the reload produced.
    container->numberOfCell = static_cast<int>(rewards.size());
    container->ReloadCell();
    container->ForeachCell([this](int index, UIElementCell* cell) { SetRewardItemCell(index, cell); });
}

std::string RewardPopupPanel::RewardAmountText(const VirtualItem& item) {
    if (item.quantity <= engine::BigInteger(0)) return {};
    if (item.metadataString == "GEM") return item.quantity.ToString();
    return NumberUtil::ToFriendlyString(item.quantity);
}

void RewardPopupPanel::SetRewardItemCell(int index, UIElementCell* cell) {
    // A cell index with no matching reward leaves the cell untouched.
    if (!cell || index < 0 || index >= static_cast<int>(rewards.size())) return;
    const VirtualItem& item = rewards[static_cast<size_t>(index)];
    std::shared_ptr<engine::Sprite> icon;
    if (UIResourceManager* resources = UIResourceManager::Instance())
        icon = resources->GetVirtualItemIcon(item.type, item.metadataString);
    cell->SetIcon(icon, 0);
    cell->SetText(RewardAmountText(item), 0);
}

}  // namespace plyfold
