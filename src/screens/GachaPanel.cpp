#include "screens/GachaPanel.h"

#include "app/UIResourceManager.h"
#include "economy/config/ShopPackageConfig.h"
#include "screens/RewardPopupPanel.h"
#include "ui/UIElementCell.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace plyfold {

void GachaPanel::SetPackage(const ShopPackageConfig& package) {
    packageId_ = package.id;
    purchaseCaption_ = package.costType == VirtualItemCostType::Free ? "free" : "gacha_again";
}

void GachaPanel::SetupReward(std::vector<VirtualItem> items) {
    items_ = std::move(items);
    rewardStates_.assign(items_.size(), Hidden);
    if (UIElementCellContainer* container = rewardCellContainer.get()) {
        container->numberOfCell = static_cast<int>(items_.size());
        container->ReloadCell();
    }
    UpdateCells();
}

void GachaPanel::SetPhase(int phase) {
    phase_ = phase;
    // Page switch 0 lays out the phase's buttons.
    SetSwitch(phase, 0);
}

void GachaPanel::UpdateCells() {
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container) return;
    UIResourceManager* resources = UIResourceManager::Instance();
    container->ForeachCell([this, resources](int index, UIElementCell* cell) {
        if (!cell || index < 0 || static_cast<size_t>(index) >= items_.size()) return;
        const VirtualItem& item = items_[static_cast<size_t>(index)];
        if (resources) cell->SetIcon(resources->GetVirtualItemIcon(item.type, item.metadataString), 0);
        cell->SetText(RewardPopupPanel::RewardAmountText(item), 0);
        cell->SetSwitch(rewardStates_[static_cast<size_t>(index)], 0);
    });
}

void GachaPanel::ShowRewards() {
    rewardsSequence_.Dispose();
    // Reward k starts 1.5 k s after the start and is shown 1 s later; the end comes 1.5 n s in.
    auto step = std::make_shared<int>(0);
    size_t count = rewardStates_.size();
    if (count == 0) {
        OnShowRewardFinished.OnNext(engine::rx::Unit{});
        return;
    }
    for (size_t i = 0; i < count; ++i) rewardStates_[i] = Hidden;
    rewardStates_[0] = Revealing;
    UpdateCells();
    engine::Ref<GachaPanel> self(this);
    rewardsSequence_ = engine::rx::Timer(0.5, 0.5).Subscribe([self, step, count](std::int64_t) {
        if (!self) return;
        int tick = ++*step;  // every 0.5 s: 1 s revealing, 0.5 s shown, per reward
        size_t reward = static_cast<size_t>(tick / 3);
        int within = tick % 3;
        if (within == 2 && reward < count) self->rewardStates_[reward] = Revealed;
        if (within == 0 && reward < count) self->rewardStates_[reward] = Revealing;
        self->UpdateCells();
        if (within == 0 && reward >= count) {
            self->rewardsSequence_.Dispose();
            self->OnShowRewardFinished.OnNext(engine::rx::Unit{});
        }
    });
}

void GachaPanel::SkipRewardsAnim() {
    rewardsSequence_.Dispose();
    for (int& state : rewardStates_) state = Revealed;
    UpdateCells();
}

bool GachaPanel::OnPanelButtonClick(int index) {
    if (!ViewPanel::OnPanelButtonClick(index)) return false;
    static const char* const names[] = {"purchase", "gacha", "skip"};
    if (index >= 0 && index < 3) LogUIButtonEvent(names[index]);
    switch (static_cast<ButtonIndex>(index)) {
    case ButtonIndex::Purchase: OnTapPurchase.OnNext(engine::rx::Unit{}); break;
    case ButtonIndex::Gacha: OnTapGacha.OnNext(engine::rx::Unit{}); break;
    case ButtonIndex::Skip: OnTapSkip.OnNext(engine::rx::Unit{}); break;
    default: break;
    }
    return true;
}

void GachaPanel::Teardown() {
    rewardsSequence_.Dispose();
    ViewPanel::Teardown();
}

}  // namespace plyfold
