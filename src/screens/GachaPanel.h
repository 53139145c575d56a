#pragma once

#include "economy/VirtualItem.h"
#include "engine/rx/Disposable.h"
#include "engine/rx/Subject.h"
#include "engine/rx/Unit.h"
#include "screens/CostButtonHelper.h"
#include "ui/UIElementCellContainer.h"
#include "ui/ViewPanel.h"

#include <memory>
#include <string>
#include <vector>

namespace plyfold {

struct ShopPackageConfig;

// The page laid over the gacha stage while a chest is opened: one reward per drawn item revealed
// one after another, a skip, and at the end a button to buy the next chest. The page only shows
// and reports taps; the popup layer's gacha flow drives it.
class GachaPanel : public ViewPanel {
public:
    enum class ButtonIndex : int { Purchase = 0, Gacha = 1, Skip = 2 };
    // Page switch 0: the page's phase.
    enum Phase : int { TapToOpen = 0, SkipOffered = 1, Finished = 2 };
    // Reward switch 0 of each reward; its switch 1 plays the reveal effect.
    enum RewardState : int { Hidden = 0, Revealing = 1, Revealed = 2 };

    // One cell per drawn item: its icon, its amount and its reveal state (cell switch 0).
    engine::Ref<UIElementCellContainer> rewardCellContainer;
    // The price on the buy-again button, taken from panel button 0 on first use.
    engine::Ref<CostButtonHelper> costButtonHelper;

    engine::rx::Subject<engine::rx::Unit> OnTapGacha;
    engine::rx::Subject<engine::rx::Unit> OnTapSkip;
    engine::rx::Subject<engine::rx::Unit> OnTapPurchase;
    engine::rx::Subject<engine::rx::Unit> OnShowRewardFinished;

    // The buy-again caption: "free" for a free package, else "gacha_again".
    void SetPackage(const ShopPackageConfig& package);
    // One cell per item, hidden until revealed; a card shows the picture of its animal.
    void SetupReward(std::vector<VirtualItem> items);
    void ShowTapButton() { SetPhase(TapToOpen); }
    void ShowSkip() { SetPhase(SkipOffered); }
    void ShowFin() { SetPhase(Finished); }
    // Reveals the rewards 1.5 s apart (each takes 1 s), then raises OnShowRewardFinished.
    void ShowRewards();
    // Ends the reveal at once with every reward shown, without the end event.
    void SkipRewardsAnim();

    bool OnPanelButtonClick(int index) override;

    int phase() const { return phase_; }
    const std::string& purchaseCaption() const { return purchaseCaption_; }
    const std::string& packageId() const { return packageId_; }
    const std::vector<VirtualItem>& items() const { return items_; }
    const std::vector<int>& rewardStates() const { return rewardStates_; }

    template <class V>
    void Fields(V& v) {
        ViewPanel::Fields(v);
        v.Field("rewardCellContainer", rewardCellContainer);
    }

protected:
    void Teardown() override;

private:
    // The picture of a reward: a decoration's icon, a card's animal, else the item's icon.
    static std::shared_ptr<engine::Sprite> RewardIcon(const VirtualItem& item);
    void SetRewardState(size_t index, int state);
    UIElementCell* Cell(size_t index);
    void SetPhase(int phase);

    int phase_ = TapToOpen;
    std::string purchaseCaption_;
    std::string packageId_;
    std::vector<VirtualItem> items_;
    std::vector<int> rewardStates_;
    engine::rx::Disposable rewardsSequence_;
};

}  // namespace plyfold
