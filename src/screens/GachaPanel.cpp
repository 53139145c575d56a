/*
 * Presents the rewards of a gacha: SetupReward loads the items and hides their pictures,
 * ShowRewards reveals them one after another on a half-second timer, and SkipRewardsAnim jumps to
 * the end. The states are kept in rewardStates_ beside the cells, so the timetable runs even where
 * a cell or the container is absent. At most one timer runs, held by rewardsSequence_ and disposed
 * before a new start, on skip and at teardown. Button taps go out as events.
 */
#include "screens/GachaPanel.h"

#include "animals/config/PlyfoldAnimalConfig.h"
#include "app/GameAssetSet.h"
#include "app/UIResourceManager.h"
#include "data/config/GameConfigManager.h"
#include "data/localization/LocalizeText.h"
#include "economy/CurrencyKeys.h"
#include "economy/CurrencyManager.h"
#include "economy/config/CurrencyConfig.h"
#include "economy/config/ShopPackageConfig.h"
#include "engine/ui/Button.h"
#include "foundation/NumberUtil.h"
#include "ui/TweenOnOffSwitch.h"
#include "ui/UIElementCell.h"
#include "engine/rx/FrameStreams.h"
#include "engine/scene/Ref.h"

#include <memory>

namespace plyfold {

void GachaPanel::SetPackage(const ShopPackageConfig& package) {
    packageId_ = package.id;
    purchaseCaption_ = package.costType == VirtualItemCostType::Free ? "free" : "gacha_again";
    // The helper is looked up on the first button only when none is set yet; if none is found, no
    // price is set up.
    if (!costButtonHelper && !panelButtons.empty() && panelButtons[0])
        costButtonHelper = panelButtons[0]->gameObject()->GetComponent<CostButtonHelper>();
    if (CostButtonHelper* price = costButtonHelper.get()) price->SetupCost(package, purchaseCaption_);
}

std::shared_ptr<engine::Sprite> GachaPanel::RewardIcon(const VirtualItem& item) {
    UIResourceManager* resources = UIResourceManager::Instance();
    if (item.type == VirtualItemType::Deco) return resources->GetDecoIcon(item.metadataString);
    const CurrencyConfig* currency = item.type == VirtualItemType::Currency
                                         ? CurrencyManager::Instance()->GetCurrencyConfig(item.metadataString)
                                         : nullptr;
    // Every other reward shows its own item picture: one picture for all of them would show a
    // gem reward as coins.
    if (!currency || currency->type != CurrencyConfigType::Card)
        return resources->GetVirtualItemIcon(item.type, item.metadataString);
    // A card shows the paper animal it belongs to.
    const PlyfoldAnimalConfig* animal =
        GameConfigManager::Instance().plyfoldAnimalConfig[CurrencyKeys::GetCardId(item.metadataString)];
    // Null tells SetupReward to keep the picture the cell already has.
    if (!animal) return nullptr;
    std::shared_ptr<GameAssetSet> assets = resources->LoadPlyfoldAssetSet(animal->assetId());
    return assets ? assets->icon() : nullptr;
}

void GachaPanel::SetupReward(std::vector<VirtualItem> items) {
    // A timer left from the last showing would go on stepping through the new rewards.
    rewardsSequence_.Dispose();
    items_ = std::move(items);
    // Sized before the container check, since ShowRewards takes its count from here.
    rewardStates_.assign(items_.size(), Hidden);
    UIElementCellContainer* container = rewardCellContainer.get();
    if (!container) return;
    container->numberOfCell = static_cast<int>(items_.size());
    container->ReloadCell();
    container->ForeachCell([this](int index, UIElementCell* cell) {
        if (!cell || index < 0 || static_cast<size_t>(index) >= items_.size()) return;
        const VirtualItem& item = items_[static_cast<size_t>(index)];
        // Switch 0 shows the reward state and switch 1 the reveal effect, which starts switched
        // off.
        cell->SetSwitch(Hidden, 0);
        cell->SetSwitch(0, 1);
        // A reward without a picture keeps the cell's own.
        if (std::shared_ptr<engine::Sprite> icon = RewardIcon(item)) cell->SetIcon(icon, 0);
        if (auto* amount = dynamic_cast<LocalizeText*>(cell->GetText(0)))
            amount->SetParameters(std::vector<engine::FormatArg>{engine::FormatArg(NumberUtil::ToFriendlyString(item.quantity))});
        else if (engine::Text* plain = cell->GetText(0))
            plain->set_text(NumberUtil::ToFriendlyString(item.quantity));
    });
}

void GachaPanel::SetPhase(int phase) {
    phase_ = phase;
    // Page switch 0 lays out the phase's buttons.
    SetSwitch(phase, 0);
}

void GachaPanel::SetRewardState(size_t index, int state) {
    if (index >= rewardStates_.size()) return;
    rewardStates_[index] = state;
    UIElementCell* cell = Cell(index);
    if (!cell) return;
    cell->SetSwitch(state, 0);
    if (state == Revealing) cell->SetSwitch(1, 1);
}

UIElementCell* GachaPanel::Cell(size_t index) {
    UIElementCell* found = nullptr;
    if (UIElementCellContainer* container = rewardCellContainer.get())
        container->ForeachCell([&](int at, UIElementCell* cell) {
            if (static_cast<size_t>(at) == index) found = cell;
        });
    return found;
}

void GachaPanel::ShowRewards() {
    rewardsSequence_.Dispose();
    const size_t count = rewardStates_.size();
    // Reward k starts revealing 1.5 k s after the start and shows its final look 1 s later; the
    // end comes 1.5 n s in. Every half second is one step of that timetable.
    auto step = std::make_shared<size_t>(0);
    engine::Ref<GachaPanel> self(this);
    // The copy called below and the copy held by the timer count on the same shared step. With two
    // rewards, step 0 starts reward 0 and step 2 finishes it, steps 3 (1.5 s) and 5 (2.5 s) do the
    // same for reward 1, and step 6 at 3.0 s ends the run.
    auto advance = [self, step, count] {
        if (!self) return;
        const size_t tick = (*step)++;
        const size_t reward = tick / 3;
        const size_t within = tick % 3;
        if (reward >= count) {
            // Disposed before the event, so a handler that starts a new run does not have its
            // timer ended here.
            self->rewardsSequence_.Dispose();
            self->OnShowRewardFinished.OnNext(engine::rx::Unit{});
            return;
        }
        if (within == 0) self->SetRewardState(reward, Revealing);
        if (within == 2) self->SetRewardState(reward, Revealed);
    };
    advance();
    // With no rewards the call above has already raised the finish event. Otherwise it ran step 0
    // at once, and the timer's first tick after 0.5 s is step 1.
    if (count == 0) return;
    rewardsSequence_ = engine::rx::Timer(0.5, 0.5).Subscribe([advance](std::int64_t) { advance(); });
}

void GachaPanel::SkipRewardsAnim() {
    rewardsSequence_.Dispose();
    // Covers all rewards, whatever state they had reached, and raises no finish event.
    for (size_t i = 0; i < rewardStates_.size(); ++i) {
        rewardStates_[i] = Revealed;
        if (UIElementCell* cell = Cell(i)) {
            // The running effect is stopped first so that it does not play on over the final look.
            if (auto* effect = dynamic_cast<TweenOnOffSwitch*>(cell->GetSwitch(1))) effect->Stop();
            cell->SetSwitch(Revealed, 0);
        }
    }
}

bool GachaPanel::OnPanelButtonClick(int index) {
    // A click the base class refuses is neither logged nor passed on here.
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
    // Stopped before the base teardown, so no later step reaches the cells of a closed page.
    rewardsSequence_.Dispose();
    ViewPanel::Teardown();
}

}  // namespace plyfold
